/*
 * Stores results in one folder per key, named after the start of a SHA-1 digest, and makes an
 * entry only if it is not there yet. The callback fills a draft folder beside the finished
 * entries, which is then renamed into place, so a half-filled entry does not appear under its key.
 */
#include "Cache.h"

#include <cstdlib>
#include <glib.h>
#include <memory>

namespace vantor::bake {

namespace {

/// Raise this whenever the bake starts to make something different from the same source.
constexpr std::string_view bakeVersion = "1";
constexpr std::size_t keyLength = 20;

} // namespace

Cache::Cache(fs::path folder)
    : folder(std::move(folder))
{
    fs::create_directories(this->folder);
}

std::string Cache::keyOf(std::string_view source)
{
    const std::string text = std::string(bakeVersion).append(source);
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text)), g_free);
    return {digest.get(), keyLength};
}

bool Cache::has(const std::string& key) const
{
    return fs::exists(folder / key);
}

fs::path Cache::entry(const std::string& key, const std::function<void(const fs::path&)>& make) const
{
    fs::path finished = folder / key;
    if (has(key))
        return finished;

    std::string draft = folder / "draft-XXXXXX";
    if (!mkdtemp(draft.data()))
        throw std::runtime_error("cannot write to " + folder.string());
    try {
        make(draft);
    } catch (...) {
        fs::remove_all(draft);
        throw;
    }
    // Renaming fails if another bake has already put a filled folder there; that entry is returned
    // and this draft is deleted.
    std::error_code madeByAnotherMeanwhile;
    fs::rename(draft, finished, madeByAnotherMeanwhile);
    fs::remove_all(draft);
    return finished;
}

} // namespace vantor::bake
