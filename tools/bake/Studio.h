#pragma once

#include "Recipe.h"
#include "Wave.h"

namespace vantor::bake {

/// The outside programs that make and shape sound. What they complain of is thrown.
class Studio {
public:
    /// Works in a scratch folder of its own under `folder`.
    Studio(const fs::path& folder, int channels);
    ~Studio();

    Wave synthesise(const Words& effects) const;
    Wave read(const fs::path& file, const Words& effects) const;
    Wave perform(const fs::path& score, const Words& effects) const;
    Wave say(const std::string& voice, const std::string& text, const Words& effects) const;
    Wave shape(const Wave& wave, const Words& effects) const;
    void encode(const Wave& wave, const fs::path& ogg) const;

private:
    Words raw(const fs::path& file) const;
    Wave sox(const Words& input, const Words& effects) const;

    fs::path scratch;
    int channels;
};

} // namespace vantor::bake
