#pragma once

#include <fmt/format.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace vantor {

/// What a kind of room object needs of its template and of the game's content besides its behaviour class, as that
/// class states it. The content check holds every kind in `object_storage` to it, so that a piece left out fails the
/// check rather than a click or a fight.
struct ContentNeeds {
    enum class Kind {
        Component, ///< "path:Class": a component of that class on the template's object at that path ("." for its own).
        Sprite, ///< "collection/name".
        Sound, ///< A sound event.
        Text, ///< A key of the language tables.
        Record, ///< "table/name": a record of that table with that name.
        Resource, ///< A resource path.
        ZoneLayout, ///< A monster's picture in the attack window.
        Animation, ///< "path:name": an animation of the skeleton on the template's object at that path.
        Object, ///< A path: an object of the template, "." for its own.
    };
    struct Need {
        Kind kind;
        std::string name;
    };

    void component(std::string_view className, std::string_view path = ".")
    {
        add(Kind::Component, fmt::format("{}:{}", path, className));
    }
    void sprite(std::string_view collection, std::string_view name) { add(Kind::Sprite, join(collection, name)); }
    void sound(std::string event) { add(Kind::Sound, std::move(event)); }
    void text(std::string key) { add(Kind::Text, std::move(key)); }
    void record(std::string_view table, std::string_view name) { add(Kind::Record, join(table, name)); }
    void resource(std::string path) { add(Kind::Resource, std::move(path)); }
    void zoneLayout(std::string name) { add(Kind::ZoneLayout, std::move(name)); }
    void animations(std::string_view path, std::initializer_list<std::string_view> names)
    {
        for (const std::string_view name : names)
            add(Kind::Animation, fmt::format("{}:{}", path, name));
    }
    void object(std::string path) { add(Kind::Object, std::move(path)); }

    std::vector<Need> needs;

private:
    void add(Kind kind, std::string name) { needs.push_back({kind, std::move(name)}); }
    static std::string join(std::string_view folder, std::string_view name)
    {
        return fmt::format("{}/{}", folder, name);
    }
};

} // namespace vantor
