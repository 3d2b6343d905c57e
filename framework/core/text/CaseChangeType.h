#pragma once

namespace nuv {
namespace core {

// Changes of letter case, for the host's 0 to 3.
enum CaseChangeType {
    UpperCaseChangeType = 10,
    LowerCaseChangeType = 20,
    TitleCaseChangeType = 30,
    SentenceCaseChangeType = 40,
};

}  // namespace core
}  // namespace nuv
