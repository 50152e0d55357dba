#pragma once

#include "engine/time/Random.h"

#include <string>

namespace vantor {

class JournalManager {
public:
    static JournalManager& getI();

    /// A random story note that is not in the journal; "" when all of them are.
    std::string getNextJournalItem();
    Random rnd; ///< Which note comes next; a test loads them.

private:
};

} // namespace vantor
