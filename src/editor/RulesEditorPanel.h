#pragma once

#include "editor/RandomRulesMaker.h"

namespace vantor {

/// The rules editor's controls, which act on the selected point.
class RulesEditorPanel final : public Component {
public:
    void select(RandomRulesMaker_Point& point);
    void noteEdit();

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void lateUpdate() override;
    /// Runs an action, puts its failure on the status line, and brings the controls up to date.
    void attempt(const std::function<void()>& action);
    void bindButton(std::string_view path, std::function<void()> action);
    void bindFlag(std::string_view path, bool RandomRulesMaker_Point::*flag);
    void bindControls();
    void refresh();
    void refreshFlag(std::string_view path, bool isOffered, bool isOn);
    void say(std::string text, Color color);

    void openTab(int tab);
    void showVar(const std::string& varName);
    void stepVar(int step);
    void stepBackground(int step);
    void addPoint();
    void removePoint();
    void removeVar();
    void reportSaved();

    Ref<RandomRulesMaker> maker;
    Ref<RandomRulesMaker_Point> selected;
};

} // namespace vantor
