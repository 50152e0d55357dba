#pragma once

#include <string>

namespace vantor {

/// Which ending is current and which cutscenes the gallery offers, and what the cutscene scene is to play next.
class CutscenesManager {
public:
    static CutscenesManager& getI();

    void setCurrentCutscene(std::string_view name);
    std::string getCurrentCutscene() const;
    /// "end_4" has no record: it is marked by "Truely" on that of "end_3".
    void unlockCutscene(std::string_view name);

    bool isShowcaseMode = false;
    bool isEnd = false;
    std::string cutsceneForShow = "end_1";
};

} // namespace vantor
