#pragma once
#include <string>
#include <vector>

// One plain attribute of features class F with value type T, made from its attribute list.
// clear stays null where the class clears its attributes in groups only.
template <typename F, typename T>
struct PlainAttribute {
    std::string name;
    void (F::*set)(T);
    bool (F::*get)(T&) const;
    void (F::*clear)();
};

// The plain attributes of F, sorted by value type.
template <typename F>
struct PlainAttributeTable {
    std::vector<PlainAttribute<F, double>> doubles;
    std::vector<PlainAttribute<F, int>> ints;
    std::vector<PlainAttribute<F, bool>> bools;
    void add(PlainAttribute<F, double> p) { doubles.push_back(p); }
    void add(PlainAttribute<F, int> p) { ints.push_back(p); }
    void add(PlainAttribute<F, bool> p) { bools.push_back(p); }
};
