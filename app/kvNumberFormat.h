#pragma once
// The maker's shared number and text helpers for the products' dialogs: numbers to text and back,
// fractions in sixteenths, and a few text utilities. All pure.
#include <cstdint>
#include <string>

#include "platform/sdk/AIArtTypes.h"

namespace kv {

std::string formatNumber(double value, int16_t decimals);
std::string formatPoints(double value, int16_t decimals);
std::string formatAsFraction(double value);
std::string formatAIHandle(AIArtHandle handle);
bool scanNumber(std::string const& text, double& out);
bool scanPoints(std::string const& text, double& out);
bool fractionValue(std::string const& text, double& out);
std::string trimString(std::string text);
std::string strReplace(std::string text, std::string const& search, std::string const& replacement);
int32_t lineCount(std::string const& text);

}  // namespace kv
