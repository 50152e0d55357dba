/*
 * Keeps the player's settings in two places. Options are preferences: `levelOf` and `textOf` copy
 * a missing one from the store's `settings` record, then answer from the preference, so the record
 * matters only until the first read or write. Perks and tutorial progress are read and written in
 * the record itself. The window placement reads preferences directly and seeds nothing, so it can
 * be asked for before the store is loaded.
 */
#include "core/saves/SettingsManager.h"

#include "core/db/DbManager.h"
#include "engine/Runtime.h"
#include "platform/Device.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace vantor {
namespace {

// Pairs a preference's key with the field of the `settings` record that supplies its first value.
struct Option {
    std::string_view key;
    std::string_view seedField;
};

constexpr Option soundOption{"settings_sound", "sound"};
constexpr Option musicOption{"settings_music", "music"};
constexpr Option languageOption{"settings_lang", "lang"};
constexpr Option markersOption{"settings_markers", "markers"};
constexpr Option windowedOption{"settings_is_windowed", "is_windowed"};
constexpr Option widthOption{"settings_resol_w", "resol_w"};
constexpr Option heightOption{"settings_resol_h", "resol_h"};
// The window's place and maximised state have no seed in the store.
constexpr std::string_view windowXKey = "settings_window_x";
constexpr std::string_view windowYKey = "settings_window_y";
constexpr std::string_view maximisedKey = "settings_is_maximised";

// Both the top of the range and the fallback for a preference that gives no number.
constexpr int fullLevel = 100;
// The length of the progress text, which has one character for each tutorial.
constexpr size_t tutorialCount = 4;

// Looks the record up at each call instead of holding on to one while the store may be reloaded.
DbObject settings()
{
    return db().first("settings");
}

// Clamps on reading, since the setters store what they are given: 130 is read as 100, and -5 as 0.
int levelOf(const Option& option)
{
    if (!preferences().has(option.key))
        preferences().setInt(option.key, settings().getInt(option.seedField));
    return std::clamp(preferences().getInt(option.key, fullLevel), 0, fullLevel);
}

// The whole text must be a number that fits an int: "1280" gives 1280, while "", "1280px" and an
// overflowing number give nothing. A minus sign is accepted, which a window's place may need.
std::optional<int> pixelsOf(std::string_view key)
{
    const std::string text = preferences().getString(key);
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pixels);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return pixels;
}

// Even a const getter may write here: the first read stores the seed, and later changes to the
// record's field no longer show.
std::string textOf(const Option& option)
{
    if (!preferences().has(option.key))
        preferences().setString(option.key, settings().getDataValue(option.seedField));
    return preferences().getString(option.key);
}

} // namespace

SettingsManager& SettingsManager::getI()
{
    return service<SettingsManager>();
}

int SettingsManager::soundsLevel() const
{
    return levelOf(soundOption);
}

void SettingsManager::setSoundsLevel(int level)
{
    preferences().setInt(soundOption.key, level);
}

int SettingsManager::musicLevel() const
{
    return levelOf(musicOption);
}

void SettingsManager::setMusicLevel(int level)
{
    preferences().setInt(musicOption.key, level);
}

std::string SettingsManager::lang() const
{
    return textOf(languageOption);
}

void SettingsManager::setLang(std::string_view code)
{
    preferences().setString(languageOption.key, code);
}

// Only the exact text for true counts; other text, even empty, reads as false.
bool SettingsManager::markers() const
{
    return textOf(markersOption) == boolText(true);
}

void SettingsManager::setMarkers(bool areShown)
{
    preferences().setString(markersOption.key, boolText(areShown));
}

bool SettingsManager::isWindowed() const
{
    return textOf(windowedOption) == boolText(true);
}

void SettingsManager::setIsWindowed(bool isWindowed)
{
    preferences().setString(windowedOption.key, boolText(isWindowed));
}

std::string SettingsManager::resolutionWidth() const
{
    return textOf(widthOption);
}

void SettingsManager::setResolutionWidth(std::string_view pixels)
{
    preferences().setString(widthOption.key, pixels);
}

std::string SettingsManager::resolutionHeight() const
{
    return textOf(heightOption);
}

void SettingsManager::setResolutionHeight(std::string_view pixels)
{
    preferences().setString(heightOption.key, pixels);
}

std::string SettingsManager::passivePerk() const
{
    return settings().getDataValue("passive_perk");
}

void SettingsManager::setPassivePerk(std::string_view name)
{
    settings().saveValue("passive_perk", name);
}

std::string SettingsManager::activePerk() const
{
    return settings().getDataValue("active_perk");
}

void SettingsManager::setActivePerk(std::string_view name)
{
    settings().saveValue("active_perk", name);
}

void SettingsManager::resetResolution()
{
    if (const auto size = resolutionAmong(device::resolutions()))
        device::setResolution(*size, isWindowed());
}

// Sizes are compared as text, and both sides must match. The order of the list matters, because
// the last is taken as the largest: with 1280x720 and 1920x1080 offered and 1600x900 stored, the
// answer is 1920x1080.
std::optional<PixelSize> SettingsManager::resolutionAmong(const std::vector<PixelSize>& offered) const
{
    if (offered.empty())
        return std::nullopt;
    const auto stored = std::ranges::find_if(offered, [this](PixelSize size) {
        return std::to_string(size.width) == resolutionWidth() && std::to_string(size.height) == resolutionHeight();
    });
    return stored == offered.end() ? offered.back() : *stored;
}

WindowPlacement SettingsManager::windowPlacement() const
{
    WindowPlacement placement;
    placement.size = {pixelsOf(widthOption.key).value_or(0), pixelsOf(heightOption.key).value_or(0)};
    // A place needs both coordinates; with only one readable, the position stays unset.
    if (const auto x = pixelsOf(windowXKey), y = pixelsOf(windowYKey); x && y)
        placement.position = PixelPoint{*x, *y};
    placement.isMaximised = preferences().getString(maximisedKey) == boolText(true);
    // Compared with the text for false, not negated from `isWindowed`: a missing key must not mean
    // full screen, and `isWindowed` would seed it from the store.
    placement.isFullScreen = preferences().getString(windowedOption.key) == boolText(false);
    return placement;
}

void SettingsManager::keepWindowPlacement(const WindowPlacement& placement)
{
    setResolutionWidth(std::to_string(placement.size.width));
    setResolutionHeight(std::to_string(placement.size.height));
    setIsWindowed(!placement.isFullScreen);
    preferences().setString(maximisedKey, boolText(placement.isMaximised));
    // Without a position the earlier coordinates stay stored, to be read back next time.
    if (placement.position) {
        preferences().setString(windowXKey, std::to_string(placement.position->x));
        preferences().setString(windowYKey, std::to_string(placement.position->y));
    }
}

// Each character stands for one tutorial, '1' once it has been shown. With "1000" stored, id 2
// makes it "1010" and returns true; asked again, it returns false. Short or empty text is padded
// with '0' first, and an id outside 0 to 3 makes `at` throw.
bool SettingsManager::letMeShowTutorial(int id)
{
    std::string progress = settings().getDataValue("tutor_prgrs");
    progress.resize(tutorialCount, '0');
    const bool isNew = std::exchange(progress.at(static_cast<size_t>(id)), '1') == '0';
    settings().saveValue("tutor_prgrs", progress);
    return isNew;
}

bool SettingsManager::isTutorialOn() const
{
    return settings().getBool("tutorial");
}

void SettingsManager::clearTutorialProgress()
{
    settings().saveValue("tutor_prgrs", std::string(tutorialCount, '0'));
}

} // namespace vantor
