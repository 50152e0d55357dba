#pragma once

#include <string>

namespace vantor {

struct WriteFailure;

/// Tells the player once when his game stops reaching the disk, and once when it reaches it again: a save that
/// fails is otherwise noticed only when the stay is lost.
class SaveWatch {
public:
    /// Once a frame, after the writes that ended have been settled; on the main thread, as notices are told.
    void check();

private:
    static std::string noticeOf(const WriteFailure& failure);
    /// The scheme beside the saves costs them nothing, and so is told of apart, and only once.
    void checkScheme(bool isSaveFailing);

    bool isFailing = false;
    bool isSchemeFailing = false;
};

} // namespace vantor
