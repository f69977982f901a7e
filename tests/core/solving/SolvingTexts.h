#pragma once
// English prose written for these tests (not from the corpus the model was counted from).
namespace qor::test {
inline constexpr const char* kSolverProse =
    "Every autumn the ferry stopped running before the first storms, and the island kept to "
    "itself until spring. The teacher used those months to read aloud to the children in the "
    "evenings, long stories about sailors who mapped coasts nobody had seen, and about clever "
    "people who broke secret letters by counting how often each sign appeared in them.";
}  // namespace qor::test
