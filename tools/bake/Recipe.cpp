/*
 * Reads recipes from text, one line at a time. A line that starts at the margin is a heading and
 * opens a clip; an indented one adds a layer to the clip above it. Line splits the text into
 * words, and the readers take these from the front in a fixed order, leaving what remains as
 * effects. The first error ends the reading of the file, but clips read before it stay in the map.
 */
#include "Recipe.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace vantor::bake {

namespace {

/// The words of a line, taken from the front.
class Line {
public:
    Line(const std::string& text, Location location)
        : location(std::move(location))
    {
        std::istringstream in(text);
        // Quotes keep words together, so "open the door" is one word. A # ends the line only where
        // a word would begin; a#b is an ordinary word.
        for (std::string word; in >> std::ws && in.peek() != '#' && in >> std::quoted(word);)
            rest.push_back(word);
    }

    std::string word(const std::string& what)
    {
        if (rest.empty())
            throw location.error("expected " + what);
        std::string first = rest.front();
        rest.erase(rest.begin());
        return first;
    }

    float number(const std::string& what)
    {
        const std::string text = word(what);
        const char* end = text.data() + text.size();
        float value = 0;
        // std::from_chars does not accept a leading plus, so it is stepped over. The number must
        // reach the end of the word: "+0.5" gives 0.5, while "3dB" is refused.
        if (text.empty() || std::from_chars(text.data() + text.starts_with('+'), end, value).ptr != end)
            throw location.error("expected " + what + ", not \"" + text + "\"");
        return value;
    }

    bool skip(std::string_view keyword)
    {
        const bool isThere = !rest.empty() && rest.front() == keyword;
        if (isThere)
            rest.erase(rest.begin());
        return isThere;
    }

    Location location;
    Words rest;
};

Recipe readHeading(Line& line)
{
    Recipe recipe{line.location, line.number("a peak in decibels")};
    // The order is fixed: "stereo" after the loop's length would be taken for an effect.
    if (line.skip("stereo"))
        recipe.channels = 2;
    if (line.skip("loop"))
        recipe.loopSeconds = line.number("the loop's length in seconds");
    recipe.effects = line.rest;
    return recipe;
}

Layer readLayer(Line& line)
{
    // The plus must be looked at before number() takes the word away. The line must not be empty
    // here, which readRecipes sees to.
    Layer layer{.location = line.location, .followsPrevious = line.rest.front().starts_with('+')};
    layer.start = line.number("a start in seconds");
    layer.peak = line.number("a peak in decibels");
    if (line.skip("use")) {
        layer.source = Layer::Source::Use;
        layer.arguments = {line.word("a clip's name")};
    } else if (line.skip("score")) {
        layer.source = Layer::Source::Score;
        layer.arguments = {line.word("a score's name")};
    } else if (line.skip("say")) {
        // Braces evaluate from left to right, so the voice is taken before the words.
        layer.source = Layer::Source::Say;
        layer.arguments = {line.word("a voice"), line.word("the words to say")};
    } else if (line.rest.empty() || line.rest.front() != "synth") {
        throw line.location.error("expected synth, use, score or say");
    }
    // The word "synth" was only looked at, so it is still the first of a synth layer's effects.
    // The other sources have had their keyword and arguments removed.
    layer.effects = line.rest;
    return layer;
}

} // namespace

void readRecipes(const fs::path& file, Recipes& recipes)
{
    std::istringstream in(readFile(file));
    Recipe* current = nullptr;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        Line line(text, {file, ++number});
        if (line.rest.empty())
            continue;
        if (text.front() != ' ' && text.front() != '\t') {
            const std::string name = line.word("a name");
            const auto [entry, isNew] = recipes.emplace(name, readHeading(line));
            if (!isNew)
                throw line.location.error(name + " is already made at " + entry->second.location.text());
            // Elements of a std::map stay where they are when others are added, so this pointer
            // remains valid.
            current = &entry->second;
        } else if (current) {
            current->layers.push_back(readLayer(line));
        } else {
            throw line.location.error("a layer needs a clip's heading above it");
        }
    }
}

} // namespace vantor::bake
