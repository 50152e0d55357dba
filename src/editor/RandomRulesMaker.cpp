/*
 * Keeps the XML rules and a tree of scene points in step. Going out, showRoot picks a var and
 * rebuild hangs its points below it, recursively; coming back, storeTree walks the same tree and
 * SaveCurrentPoint writes places and flags into the elements. Reading goes by the first listing of
 * a repeated var, while writing goes to every listing. The two mode fields decide which root and
 * which part of the rules both directions use, so the tree must be stored before they change.
 */
#include "editor/RandomRulesMaker.h"

#include "core/Numbers.h"
#include "editor/RulesFile.h"
#include "engine/graphics/Sprite.h"
#include "hotel/generation/RandomRoomGenerator.h"

namespace vantor {
namespace {

using Elements = std::vector<pugi::xml_node>;

Elements childrenNamed(pugi::xml_node parent, const char* tag, const std::string& name)
{
    Elements found;
    for (const pugi::xml_node child : parent.children(tag)) {
        if (name == child.attribute("name").value())
            found.push_back(child);
    }
    return found;
}

/// The listings of a point under every listing of the var above it.
Elements pointsUnder(const Elements& holders, const std::string& varName, const std::string& pointName)
{
    Elements points;
    for (const pugi::xml_node holder : holders) {
        for (const pugi::xml_node var : childrenNamed(holder, "var", varName))
            std::ranges::copy(childrenNamed(var, "point", pointName), std::back_inserter(points));
    }
    return points;
}

// A null node stands for "none"; pugixml reads its attributes as "" and its children as an empty
// range, so callers chain on without a test.
pugi::xml_node first(const Elements& elements)
{
    return elements.empty() ? pugi::xml_node() : elements.front();
}

pugi::xml_node varNamed(pugi::xml_node point, const std::string& name)
{
    return point.find_child_by_attribute("var", "name", name.c_str());
}

std::string_view valueOf(pugi::xml_node element, const char* attribute)
{
    return element.attribute(attribute).value();
}

void set(pugi::xml_node element, const char* attribute, const std::string& value)
{
    // pugixml ignores an assignment to a missing attribute, so it has to be appended first.
    if (!element.attribute(attribute))
        element.append_attribute(attribute);
    element.attribute(attribute) = value.c_str();
}

Vec2 placeOf(pugi::xml_node element)
{
    return {Converter::ParseFloat(valueOf(element, "x")), Converter::ParseFloat(valueOf(element, "y"))};
}

void moveToPlaceOf(GameObject& object, pugi::xml_node element)
{
    const Vec2 place = placeOf(element);
    object.localPosition = {place.x, place.y, object.localPosition.z};
}

/// Gives the object's place to every child of that tag and name, or else to a new one.
Elements writePlace(pugi::xml_node parent, const char* tag, const std::string& name, const GameObject& object)
{
    Elements elements = childrenNamed(parent, tag, name);
    logInfo("{} {}: {}", elements.empty() ? "create" : "update", tag, name);
    // From here on the list has at least one element, which lets SaveCurrentPoint take front()
    // unchecked.
    if (elements.empty())
        elements.push_back(parent.append_child(tag));
    for (const pugi::xml_node element : elements) {
        set(element, "name", name);
        set(element, "x", floatText(object.localPosition.x));
        set(element, "y", floatText(object.localPosition.y));
    }
    return elements;
}

} // namespace

void RandomRulesMaker::describe(Fields& fields)
{
    fields("bg", bg);
    fields("room", room);
    fields("independent", independent);
}

pugi::xml_document& RandomRulesMaker::data()
{
    if (!rules.document_element())
        rules = RulesFile::read();
    return rules;
}

RandomRulesMaker::Point& RandomRulesMaker::root() const
{
    return (isGlobalMode ? room : independent)->children().front()->require<Point>();
}

void RandomRulesMaker::showRoot()
{
    room->setActive(isGlobalMode);
    independent->setActive(!isGlobalMode);
    // RulesFile demands a place of a main point but not of the shared list's root, so only the
    // former is moved.
    if (isGlobalMode)
        moveToPlaceOf(root().object(), getPointData(root()));
    showFirstVar(root());
    // Needed for the shared list and for a room without a var, where rebuild does not get as far
    // as the background.
    showBackground();
}

void RandomRulesMaker::showBackground()
{
    if (!isGlobalMode)
        bg->setSprite("");
    else if (currentRoomMode == centerRoomMode)
        bg->setSprite("hall"); // A hall keeps its main var's bg in the rules, but the game never draws one there.
    else
        bg->setSprite(RulesFile::bgVars().at(std::max(root().bg, 1)));
}

// Climbs to the root, then widens on the way back: if the main point lists its shown var twice,
// each time with point_1, then point_1 has two elements; if each of those lists its own shown var
// twice, a point below has four. The result depends on the vars now shown above the point.
Elements RandomRulesMaker::elementsOf(const Point& point)
{
    const Point* above = point.above();
    if (!above) {
        const pugi::xml_node all = data().child("data");
        const std::string kind = RandomRoomGenerator::checkRoomMode(currentRoomMode);
        return {point.isMain() ? all.child(kind.c_str()).child("main_point") : all.child("indpndnt")};
    }

    return pointsUnder(elementsOf(*above), above->varName(), point.name());
}

pugi::xml_node RandomRulesMaker::getPointData(const Point& point)
{
    return first(elementsOf(point));
}

std::vector<std::string> RandomRulesMaker::candidatesOf(const Point& point)
{
    std::vector<std::string> names;
    for (const pugi::xml_node var : getPointData(point).children("var"))
        names.emplace_back(valueOf(var, "name"));
    return names;
}

void RandomRulesMaker::showFirstVar(Point& point)
{
    showFirstVar(point, elementsOf(point));
}

void RandomRulesMaker::showFirstVar(Point& point, const Elements& elements)
{
    point.showVar(valueOf(first(elements).child("var"), "name"));
    rebuild(point, elements);
}

void RandomRulesMaker::checkPoint(Point& point)
{
    // A point just added to the scene has no element until the tree is stored; this path writes
    // the file as well.
    if (!getPointData(point))
        savePoint();
    rebuild(point, elementsOf(point));
}

// Each point below is found from the listings of its own, and not by a walk up from the root: that would take as long
// as the tree is deep, for every point.
void RandomRulesMaker::rebuild(Point& point, const Elements& elements)
{
    for (Point* subPoint : point.subPoints())
        subPoint->discard();
    const pugi::xml_node var = varNamed(first(elements), point.varName());
    if (!var)
        return;

    moveToPlaceOf(point.var(), var);
    // An absent use_indpndnt counts as true, whereas is_unique and can_empty count only when they
    // are exactly "True".
    point.useIndependentList = valueOf(var, "use_indpndnt") != "False";
    if (point.isMain()) {
        const auto& backgrounds = RulesFile::bgVars();
        point.isUnique = valueOf(var, "is_unique") == "True";
        point.bg = static_cast<int>(std::ranges::find(backgrounds, valueOf(var, "bg")) - backgrounds.begin());
        showBackground();
    }
    for (const pugi::xml_node element : var.children("point")) {
        Point& subPoint = point.addSubPoint(valueOf(element, "name"), placeOf(element));
        subPoint.canBeEmpty = valueOf(element, "can_empty") == "True";
        showFirstVar(subPoint, pointsUnder(elements, point.varName(), subPoint.name()));
    }
}

void RandomRulesMaker::SaveCurrentPoint(const Point& point, pugi::xml_node element)
{
    // A point without a candidate has nothing to store; for a sub-point, the caller has already
    // written its name and place.
    if (point.varName().empty())
        return;
    for (const pugi::xml_node var : writePlace(element, "var", point.varName(), point.var())) {
        if (point.isMain()) {
            set(var, "bg", RulesFile::bgVars().at(point.bg));
            set(var, "is_unique", boolText(point.isUnique));
        }
        set(var, "use_indpndnt", boolText(point.useIndependentList));
        for (const Point* subPoint : point.subPoints()) {
            const pugi::xml_node subElement = writePlace(var, "point", subPoint->name(), subPoint->object()).front();
            set(subElement, "can_empty", boolText(subPoint->canBeEmpty));
            SaveCurrentPoint(*subPoint, subElement);
        }
    }
}

void RandomRulesMaker::storeTree()
{
    SaveCurrentPoint(root(), getPointData(root()));
}

void RandomRulesMaker::savePoint()
{
    storeTree();
    RulesFile::write(data());
}

// Both removals save the whole tree with them, so that the file never holds half of what the editor shows as saved.
void RandomRulesMaker::removePoint(Point& point)
{
    if (!point.above())
        return;
    // Comes before discard, which cuts the link to the parent that elementsOf climbs; discard in
    // turn comes before the save, which would otherwise write the point back.
    for (const pugi::xml_node element : elementsOf(point))
        element.parent().remove_child(element);
    point.discard();
    savePoint();
}

void RandomRulesMaker::removeVar(Point& point)
{
    // Puts pending edits into the rules first, since showFirstVar rebuilds the point from them.
    storeTree();
    for (pugi::xml_node element : elementsOf(point))
        element.remove_child(varNamed(element, point.varName()));
    // Each listing of the point has lost one var: A, A, B becomes A, B, and A stays shown. When
    // none is left, another var has to be shown before the save, or storing the tree would create
    // the removed one anew.
    if (!varNamed(getPointData(point), point.varName()))
        showFirstVar(point);
    savePoint();
}

} // namespace vantor
