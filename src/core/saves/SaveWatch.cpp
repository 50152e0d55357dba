#include "core/saves/SaveWatch.h"

#include "core/boot/SceneNames.h"
#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/services/PlayerNotices.h"
#include "engine/Runtime.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <array>
#include <cerrno>

namespace vantor {
namespace {

struct Reason {
    int error;
    std::string_view key;
};

/// What the player can do something about; any other refusal is told as such.
constexpr std::array reasons{
    Reason{ENOSPC, "save_failed_full"},
    Reason{EDQUOT, "save_failed_full"},
    Reason{EFBIG, "save_failed_full"},
    Reason{EROFS, "save_failed_denied"},
    Reason{EACCES, "save_failed_denied"},
    Reason{EPERM, "save_failed_denied"},
    Reason{EEXIST, "save_failed_in_the_way"},
    Reason{EISDIR, "save_failed_in_the_way"},
    Reason{ENOTEMPTY, "save_failed_in_the_way"},
    Reason{ENOTDIR, "save_failed_in_the_way"},
};
constexpr std::string_view otherReason = "save_failed_other";

/// Scenes that show no notice, and at the start of the game come before the player's language is in use: what is
/// told waits for the next scene, so that it is told in his own.
constexpr std::array scenesThatTellNothing{
    std::string_view("boot"), SceneNames::mainMenuLoader, SceneNames::houseLoader, SceneNames::cutscenesLoader};

} // namespace

void SaveWatch::check()
{
    // The preferences name the newest save, so a save is kept only when both were written.
    if (std::ranges::count(scenesThatTellNothing, Scenes::currentName()) > 0)
        return;
    const auto& saveFailure = db().writeFailure();
    const auto& failure = saveFailure ? saveFailure : preferences().writeFailure();
    checkScheme(failure.has_value());
    if (failure.has_value() == isFailing)
        return;
    isFailing = failure.has_value();
    PlayerNotices::get().tell(isFailing ? noticeOf(*failure) : localize("save_works_again"));
}

void SaveWatch::checkScheme(bool isSaveFailing)
{
    const auto& failure = db().schemeFailure();
    if (failure.has_value() == isSchemeFailing)
        return;
    // Its notice says that the game is saved anyway, which waits until a save under way is known to have been.
    if (failure.has_value() && !isSaveFailing && db().isWriting())
        return;
    isSchemeFailing = failure.has_value();
    // A save that fails says more, and the same file mended need not be told of.
    if (isSchemeFailing && !isSaveFailing)
        PlayerNotices::get().tell(
            fmt::format("{}\n{}\n{}", localize("scheme_failed"), failure->about.string(), failure->error.message()));
}

std::string SaveWatch::noticeOf(const WriteFailure& failure)
{
    const auto reason = std::ranges::find(reasons, failure.error.value(), &Reason::error);
    const std::string_view key = reason == reasons.end() ? otherReason : reason->key;
    return localize(key) + "\n" + failure.about.string() + "\n" + localize("save_failed_kept");
}

} // namespace vantor
