/*
 * Wraps a JSON number node that can be read or written as an integer or a double. When there is no
 * node, reads give 0 or 0.0 and writes give false.
 */
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"

#include <cfloat>

#include "framework/json/Node.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace plugin {

PersistentNumber::PersistentNumber(nuv::json::Node* node) : PersistentData(node, NumberType) {}

PersistentNumber::PersistentNumber(long long value, std::string const& key)
    : PersistentData(nuv::json::Node::createInt(key, value), NumberType)
{
}

// Makes an empty number node and goes through setDoubleValue, so the first value gets the same NaN
// and infinity handling as later writes.
PersistentNumber::PersistentNumber(double value, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::NumberType, key), NumberType)
{
    setDoubleValue(value);
}

PersistentNumber::~PersistentNumber() {}

long long PersistentNumber::intValue() const { return _node ? _node->intValue() : 0; }

bool PersistentNumber::setIntValue(long long value) { return _node ? _node->setIntValue(value) : false; }

double PersistentNumber::doubleValue() const { return _node ? _node->doubleValue() : 0.0; }

bool PersistentNumber::setDoubleValue(double value)
{
    if (!_node)
        return false;
    // checkNaN runs first, so a NaN becomes 0.0 before checkInf bounds infinities with DBL_MAX.
    value = nuv::utils::checkInf(nuv::utils::checkNaN(value, 0.0), DBL_MAX);
    return _node->setDoubleValue(value);
}

}  // namespace plugin
}  // namespace nuv
