#pragma once

namespace nuv {
namespace utils {

// Grows a heap array made with new[] to twice `count` entries, keeping the first `count`.
template <typename T>
void enlargeArray(unsigned int count, T*& array, unsigned int& capacity)
{
    capacity = count * 2;
    T* bigger = new T[capacity]();
    for (unsigned int i = 0; i < count; ++i)
        bigger[i] = array[i];
    delete[] array;
    array = bigger;
}

}  // namespace utils
}  // namespace nuv
