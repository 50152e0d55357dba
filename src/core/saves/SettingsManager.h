#pragma once

#include "platform/Window.h"

#include <string>

namespace vantor {

/// The player's settings. Those that outlive every save are preferences, seeded from the `settings` record;
/// the starting perks and the tutorial progress are in that record itself.
class SettingsManager {
public:
    /// The language until the first start has detected one.
    static constexpr std::string_view undetectedLanguage = "default";

    static SettingsManager& getI();

    // From 0 to 100.
    int soundsLevel() const;
    void setSoundsLevel(int level);
    int musicLevel() const;
    void setMusicLevel(int level);

    std::string lang() const;
    void setLang(std::string_view code);
    bool markers() const;
    void setMarkers(bool areShown);

    bool isWindowed() const;
    void setIsWindowed(bool isWindowed);
    // Pixels as text; "0" for none.
    std::string resolutionWidth() const;
    void setResolutionWidth(std::string_view pixels);
    std::string resolutionHeight() const;
    void setResolutionHeight(std::string_view pixels);
    /// Applies the stored resolution if the screen offers it, and else the largest.
    void resetResolution();
    /// The stored resolution among those offered, smallest first, else the largest; nothing when none is.
    std::optional<PixelSize> resolutionAmong(const std::vector<PixelSize>& offered) const;
    /// The window as the player left it: its size in the resolution, full screen when not windowed, and its place
    /// and maximised state in preferences of their own. Read before the store is loaded, so a key not stored yet
    /// counts as its first value: a windowed window of the size that suits the screen.
    WindowPlacement windowPlacement() const;
    void keepWindowPlacement(const WindowPlacement& placement);

    std::string passivePerk() const;
    void setPassivePerk(std::string_view name);
    std::string activePerk() const;
    void setActivePerk(std::string_view name);

    /// True the first time that it is asked about a tutorial (0 to 3). Ask only while `isTutorialOn`.
    bool letMeShowTutorial(int id);
    bool isTutorialOn() const;
    void clearTutorialProgress();
};

} // namespace vantor
