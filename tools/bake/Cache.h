#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vantor::bake {

namespace fs = std::filesystem;

/// Baked things, filed under the hash of what they were made from. Several bakes may share one cache at the same time.
class Cache {
public:
    explicit Cache(fs::path folder);

    static std::string keyOf(std::string_view source);

    bool has(const std::string& key) const;
    /// The entry's folder. If it is new, `make` fills it first; it appears whole or not at all.
    fs::path entry(const std::string& key, const std::function<void(const fs::path&)>& make) const;

private:
    fs::path folder;
};

} // namespace vantor::bake
