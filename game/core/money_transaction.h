#pragma once
// Gold that changes hands together with what it pays for (a prize's collected flag, a bought item's
// unlock): both in one store transaction, so that after a crash either both are stored or neither is.
#include <cstdint>
#include <functional>

// Runs `writes`, then changes the balance by `delta`, as one transaction. `writes` reads what it needs
// (the collected flag, the balance) and returns false to decline, writing nothing; the balance then stays.
// Returns whether the change was made and stored; when the store failed, the balance shown goes back to
// the stored one.
bool ChangeMoneyWith(int32_t delta, const std::function<bool()>& writes);
