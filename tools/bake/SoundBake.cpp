/*
 * Bakes each recipe into an encoded clip and its length, and writes these out with the event bank.
 * The constructor reads the recipes; write then prepares them in parallel, and copies and lists
 * the results once all jobs are done. A clip is looked up in the cache by a key that covers the
 * clips and scores it uses, and is mixed only if it is not there. Mixing a layer may prepare
 * another clip in turn.
 */
#include "SoundBake.h"

#include "EventBank.h"
#include "Studio.h"

#include <fmt/format.h>

namespace vantor::bake {

namespace {

constexpr auto clipFile = "clip.ogg";
constexpr auto lengthFile = "seconds";
constexpr int deepestUse = 16;
/// The mix goes into its effects this low, to leave them room.
constexpr float workingPeak = -12;

/// What fails without saying where is blamed on this place.
template <typename Action>
auto blaming(const Location& location, const Action& action)
{
    try {
        // Errors that already name a place pass unchanged, so with nested calls the innermost
        // place is reported: the layer rather than the whole clip.
        return action();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw location.error(error.what());
    }
}

} // namespace

SoundBake::SoundBake(fs::path audio, const Cache& cache, Jobs& jobs)
    : audio(std::move(audio))
    , cache(cache)
    , jobs(jobs)
{
    // The files are read one after another, since they all add to the same map.
    for (const auto& file : findFiles(this->audio, ".sound"))
        jobs.attempt([&] { readRecipes(file, recipes); });
}

void SoundBake::write(const fs::path& folder)
{
    std::map<std::string, fs::path> entries;
    // Every entry is created here, before the workers start, so that each job assigns only its own
    // path and the map itself no longer changes.
    for (const auto& [name, recipe] : recipes)
        jobs.add([this, &source = recipe, &entry = entries[name]] { entry = prepare(source); });
    jobs.run();

    OutputFolder output(folder);
    ClipLengths lengths;
    for (const auto& [name, entry] : entries) {
        // A failed job leaves its path empty. Its clip gets no length, so an event that plays it
        // is reported as well.
        if (entry.empty())
            continue;
        output.copy(entry / clipFile, name + ".ogg");
        lengths[name] = std::stof(readFile(entry / lengthFile));
    }
    if (const fs::path events = audio / "events.xml"; fs::exists(events))
        output.write("events.json", compileEventBank(events, lengths, jobs));
    output.removeStaleFiles();
}

std::string SoundBake::keyOf(const Recipe& recipe, int depth) const
{
    // A cycle of uses would never end, so the depth is limited. Since prepare asks for the key
    // before it mixes, this also stops a cycle there.
    if (depth > deepestUse)
        throw recipe.location.error("this clip uses itself");
    std::string source = fmt::format(
        "clip {} {} {} {}", recipe.peak, recipe.channels, recipe.loopSeconds, fmt::join(recipe.effects, " "));
    for (const Layer& layer : recipe.layers) {
        source += fmt::format("\n{} {} {} {} {} ", layer.followsPrevious, layer.start, layer.peak,
            fmt::join(layer.arguments, "|"), fmt::join(layer.effects, " "));
        // The used clip's key stands for its whole content, so a change deep in a chain of uses
        // gives every clip above it a new key.
        if (layer.source == Layer::Source::Use)
            source += keyOf(usedBy(layer), depth + 1);
        else if (layer.source == Layer::Source::Score)
            source += blaming(layer.location, [&] { return readFile(scoreOf(layer)); });
    }
    return Cache::keyOf(source);
}

fs::path SoundBake::prepare(const Recipe& recipe) const
{
    // Two jobs may prepare the same clip at once, one for itself and one for a layer that uses it;
    // the cache keeps whichever is finished first.
    return cache.entry(keyOf(recipe), [&](const fs::path& entry) {
        blaming(recipe.location, [&] {
            const Studio studio(entry, recipe.channels);
            const Wave wave = mix(recipe, studio);
            studio.encode(wave, entry / clipFile);
            writeFile(entry / lengthFile, fmt::to_string(wave.seconds()));
        });
    });
}

Wave SoundBake::mix(const Recipe& recipe, const Studio& studio) const
{
    Wave wave{recipe.channels};
    float previousEnd = 0;
    for (const Layer& layer : recipe.layers) {
        blaming(layer.location, [&] {
            Wave part = record(layer, studio);
            // Each layer is levelled before it is added, so the peaks set the balance between
            // layers.
            part.setPeak(layer.peak);
            // If the layer before ran from 1 to 3 seconds, "+0.5" starts at 3.5 and "0.5" at 0.5.
            const float start = layer.start + (layer.followsPrevious ? previousEnd : 0);
            wave.add(part, start);
            previousEnd = start + part.seconds();
        });
    }
    if (!recipe.effects.empty()) {
        wave.setPeak(workingPeak);
        wave = studio.shape(wave, recipe.effects);
    }
    // A loop shorter than one sample, such as the default 0, means none.
    if (recipe.loopSeconds * sampleRate >= 1)
        wave.foldTo(recipe.loopSeconds);
    // Effects and folding change the level, so the clip's own peak is set last.
    wave.setPeak(recipe.peak);
    return wave;
}

Wave SoundBake::record(const Layer& layer, const Studio& studio) const
{
    switch (layer.source) {
    case Layer::Source::Use:
        // This reads the finished clip, with its own effects and peak already applied.
        return studio.read(prepare(usedBy(layer)) / clipFile, layer.effects);
    case Layer::Source::Score:
        return studio.perform(scoreOf(layer), layer.effects);
    case Layer::Source::Say:
        return studio.say(layer.arguments[0], layer.arguments[1], layer.effects);
    case Layer::Source::Synth:
        break;
    }
    return studio.synthesise(layer.effects);
}

const Recipe& SoundBake::usedBy(const Layer& layer) const
{
    // The key is computed before anything is mixed, so a missing clip is found before any sound is
    // made.
    const auto found = recipes.find(layer.arguments[0]);
    if (found == recipes.end())
        throw layer.location.error("there is no clip " + layer.arguments[0]);
    return found->second;
}

fs::path SoundBake::scoreOf(const Layer& layer) const
{
    return audio / "scores" / (layer.arguments[0] + ".abc");
}

} // namespace vantor::bake
