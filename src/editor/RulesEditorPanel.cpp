/*
 * Binds the controls to actions on one selected point and shows that point's state. Buttons and
 * palette picks run through attempt, which turns a GameError into a status line and then
 * refreshes; flag toggles change the point directly. Edits live in the scene tree until the maker
 * stores them in the rules, and reach the file when it saves, so actions that swap the tree or its
 * var store first. onStart must read the rules before it binds the controls, as the actions work
 * on them.
 */
#include "editor/RulesEditorPanel.h"

#include "editor/RulesFile.h"
#include "editor/SpritePalette.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiItem.h"
#include "hotel/generation/RandomRoomGenerator.h"
#include "ui/common/Palette.h"

#include <set>

namespace vantor {
namespace {

using Point = RandomRulesMaker_Point;

/// In the order of the room modes, and then the shared list.
constexpr std::array tabs{"tabs/left", "tabs/right", "tabs/center", "tabs/shared"};
constexpr int sharedTab = 3;
constexpr float roomMiddle = 170;
constexpr float newPointSpacing = 14;

int wrapped(int index, size_t count)
{
    // Adding the count once keeps the remainder from going negative: with 4 entries, -1 gives 3
    // and 4 gives 0. The count must not be zero.
    return (index + static_cast<int>(count)) % static_cast<int>(count);
}

std::vector<std::string> withoutRepeats(std::vector<std::string> names)
{
    std::set<std::string> seen;
    std::erase_if(names, [&seen](const std::string& name) { return !seen.insert(name).second; });
    return names;
}

/// The generator never puts the same main object into a room kind twice running, and seldom admits a unique one.
bool canAlternate(pugi::xml_node mainPoint)
{
    std::set<std::string> common;
    for (const pugi::xpath_node& var : mainPoint.select_nodes("var[@is_unique != 'True']"))
        common.insert(var.node().attribute("name").value());
    // Counts names, not listings: A, A, B passes with 2, while A, A fails with 1.
    return common.size() >= 2;
}

} // namespace

void RulesEditorPanel::describe(Fields& fields)
{
    fields("maker", maker);
}

void RulesEditorPanel::onStart()
{
    try {
        // The first call to data() reads the file, so a missing or malformed one is caught here,
        // before a control is bound or a point selected.
        object().child<SpritePalette>("palette").fill(maker->data());
    } catch (const GameError& error) {
        object().child("../no_rules").setActive(true);
        object().child<Label>("../no_rules/reason").text = error.what();
        object().setActive(false);
        return;
    }
    bindControls();
    maker->showRoot();
    select(maker->root());
}

void RulesEditorPanel::attempt(const std::function<void()>& action)
{
    try {
        action();
    } catch (const GameError& error) {
        say(error.what(), Palette::red);
    }
    refresh();
}

void RulesEditorPanel::bindButton(std::string_view path, std::function<void()> action)
{
    object().child<UiItem>(path).onClick.add(this, [this, action = std::move(action)] { attempt(action); });
}

void RulesEditorPanel::bindFlag(std::string_view path, bool Point::*flag)
{
    // The point is looked up at the toggle, not at binding, so one handler serves whichever point
    // is selected by then.
    object().child<Toggle>(path).onToggle.add(this, [this, flag](Toggle& toggle) {
        (*selected).*flag = toggle.isOn();
        noteEdit();
    });
}

void RulesEditorPanel::bindControls()
{
    for (int tab = 0; tab <= sharedTab; ++tab)
        bindButton(tabs.at(tab), [this, tab] { openTab(tab); });
    bindButton("save", [this] {
        // A failed save throws past reportSaved, so the error text from attempt stands.
        maker->savePoint();
        reportSaved();
    });
    bindButton("inspector/var/previous", [this] { stepVar(-1); });
    bindButton("inspector/var/next", [this] { stepVar(1); });
    bindButton("inspector/background/previous", [this] { stepBackground(-1); });
    bindButton("inspector/background/next", [this] { stepBackground(1); });
    bindButton("inspector/add_point", [this] { addPoint(); });
    bindButton("inspector/remove_point", [this] { removePoint(); });
    bindButton("inspector/remove_var", [this] { removeVar(); });
    bindFlag("inspector/can_empty", &Point::canBeEmpty);
    bindFlag("inspector/unique", &Point::isUnique);
    bindFlag("inspector/use_shared", &Point::useIndependentList);
    object().child<SpritePalette>("palette").onPicked.add(
        this, [this](const std::string& sprite) { attempt([&] { showVar(sprite); }); });
}

void RulesEditorPanel::select(Point& point)
{
    selected = point;
    refresh();
}

void RulesEditorPanel::noteEdit()
{
    say("Not saved yet.", Palette::cream);
}

void RulesEditorPanel::say(std::string text, Color color)
{
    auto& status = object().child<Label>("status");
    status.text = std::move(text);
    status.color = color;
}

void RulesEditorPanel::refresh()
{
    const int current = maker->isGlobalMode ? maker->currentRoomMode : sharedTab;
    for (int tab = 0; tab <= sharedTab; ++tab)
        object().child<Sprite>(tabs.at(tab)).setSprite(tab == current ? "tab_selected" : "tab");

    const GameObject& inspector = object().child("inspector");
    const std::vector<std::string> candidates = maker->candidatesOf(*selected);
    const std::string varName = selected->varName();
    const bool hasVar = !varName.empty();
    const bool isSubPoint = selected->above() != nullptr;
    const bool isSharedRoot = !isSubPoint && !selected->isMain();

    inspector.child<Label>("title").text = isSharedRoot ? "Shared list" : "Point: " + selected->name();
    // For candidates A, A, B with A shown, this reads "weight 2/3".
    const std::string weight = isSharedRoot
        ? ""
        : fmt::format("  (weight {}/{})", std::ranges::count(candidates, varName), candidates.size());
    inspector.child<Label>("var/value").text = hasVar ? varName + weight : "Pick a picture below";
    inspector.child("background").setActive(selected->isMain() && maker->currentRoomMode != centerRoomMode);
    inspector.child<Label>("background/value").text = "Background: " + RulesFile::bgVars().at(selected->bg);
    inspector.child("add_point").setActive(hasVar);
    inspector.child("remove_var").setActive(hasVar);
    inspector.child("remove_point").setActive(isSubPoint);
    refreshFlag("inspector/can_empty", hasVar && isSubPoint, selected->canBeEmpty);
    refreshFlag("inspector/unique", hasVar && selected->isMain(), selected->isUnique);
    refreshFlag("inspector/use_shared", hasVar && !isSharedRoot, selected->useIndependentList);
    object().child<SpritePalette>("palette").highlight(candidates);
}

void RulesEditorPanel::refreshFlag(std::string_view path, bool isOffered, bool isOn)
{
    object().child(path).setActive(isOffered);
    object().child<Toggle>(path).setOn(isOn);
}

/// Keeps the selection's glow and the read-out of its place on whatever is being dragged.
void RulesEditorPanel::lateUpdate()
{
    constexpr Vec2 margin{10, 10};
    if (!selected)
        return;
    const GameObject& var = selected->var();
    const Rect bounds = var.worldTransform().apply(var.require<Sprite>().bounds());
    auto& glow = object().child<Sprite>("stage/selection");
    glow.object().moveTo(bounds.center());
    glow.size = bounds.size() + margin;

    const Vec3 place = selected->object().localPosition;
    const std::string pointPlace = selected->above() ? fmt::format("point {:g}, {:g}    ", place.x, place.y) : "";
    object().child<Label>("inspector/place").text
        = fmt::format("{}var {:g}, {:g}", pointPlace, var.localPosition.x, var.localPosition.y);
}

void RulesEditorPanel::openTab(int tab)
{
    // Must run while the mode fields still name the old tab, since root and elementsOf go by them;
    // after the change, edits to the old tab would miss their own room.
    maker->storeTree();
    maker->isGlobalMode = tab != sharedTab;
    if (maker->isGlobalMode)
        maker->currentRoomMode = tab;
    maker->showRoot();
    // The old selection may have been discarded by the rebuild, or belong to the tree that is now
    // hidden.
    selected = maker->root();
}

/// A picture that the point does not have yet becomes another of its candidates.
void RulesEditorPanel::showVar(const std::string& varName)
{
    // The sprite is the var's name, so edits to the outgoing var have to be stored before the
    // picture changes.
    maker->storeTree();
    selected->showVar(varName);
    maker->checkPoint(*selected);
    // checkPoint has removed the outgoing var's points. For a var already listed it has also
    // loaded place, flags and points, so nothing is left to do.
    if (std::ranges::count(maker->candidatesOf(*selected), varName) > 0)
        return;

    // A shared var only lends its points, so it stays at the origin that they are measured from.
    GameObject& var = selected->var();
    // With the picture's centre at 12.4, centred is -12: a main var goes to 158, a sub-point's var
    // to -12 and a shared one to 0.
    const float centred = -std::round(var.require<Sprite>().bounds().center().x);
    var.localPosition.x = selected->isMain() ? roomMiddle + centred : selected->above() ? centred : 0;
    var.localPosition.y = 0;
    // bg is not reset, so a new main var starts with the background index of the one shown before.
    selected->isUnique = false;
    selected->useIndependentList = false;
    maker->storeTree();
    noteEdit();
}

void RulesEditorPanel::stepVar(int step)
{
    // Repeats are dropped so that a step does not land on the same var while there is another: in
    // A, A, B, the step after A is B.
    const std::vector<std::string> names = withoutRepeats(maker->candidatesOf(*selected));
    if (names.empty())
        return;
    const auto shown = static_cast<int>(std::ranges::find(names, selected->varName()) - names.begin());
    showVar(names.at(wrapped(shown + step, names.size())));
}

void RulesEditorPanel::stepBackground(int step)
{
    selected->bg = wrapped(selected->bg + step, RulesFile::bgVars().size());
    maker->showBackground();
    noteEdit();
}

void RulesEditorPanel::addPoint()
{
    int number = 1;
    // Takes the lowest free number: beside point_1 and point_3, the new one is point_2.
    while (selected->var().find(fmt::format("point_{}", number)))
        ++number;
    const Rect bounds = selected->var().require<Sprite>().bounds();
    // Each higher number starts 14 further right, so point_3 begins 28 from the centre and does
    // not lie on top of point_1.
    const float x = bounds.center().x + static_cast<float>(number - 1) * newPointSpacing;
    selected = selected->addSubPoint(fmt::format("point_{}", number), {std::round(x), std::round(bounds.max.y)});
    noteEdit();
}

void RulesEditorPanel::removePoint()
{
    Point& point = *selected;
    // The selection moves up before the point is destroyed, as the refresh after this action reads
    // it. The button is offered only for sub-points, so there is a point above.
    selected = point.above();
    maker->removePoint(point);
    reportSaved();
}

void RulesEditorPanel::removeVar()
{
    // Listings are counted, not names, so one of A, A may go. The error reaches the status line
    // through attempt.
    if (maker->candidatesOf(*selected).size() < 2)
        throw GameError("A point cannot do without its last var.");
    maker->removeVar(*selected);
    reportSaved();
}

void RulesEditorPanel::reportSaved()
{
    // The test is for rooms only, and sees the state just saved, since the maker has already
    // stored the tree.
    if (maker->isGlobalMode && !canAlternate(maker->getPointData(maker->root())))
        say("Saved, but no tower can be built until this room has two main vars that are not unique.", Palette::red);
    else
        say("Saved. The preview and the game use it after a restart.", Palette::green);
}

} // namespace vantor
