/*
 * Builds a message window from a template resource, fills in its text and destroys it on OK. The
 * template's path is shared through a service, so a call to SetTemplate() affects only windows
 * shown after it.
 */
#include "ui/common/UI_PC_NotificationWindow.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"

namespace vantor {
namespace {

struct NoticeTemplate {
    std::string path = "UI/notification_menu";
};

} // namespace

UI_PC_NotificationWindow* UI_PC_NotificationWindow::Show(std::string_view message, GameObject* parent)
{
    const std::string& path = service<NoticeTemplate>().path;
    // Callers must be ready for null; NoticeBoard, for one, then leaves its notice unanswered and
    // tries again on a later update.
    if (!Resources::exists(path)) {
        logWarning("No notice window is configured; its template belongs at the resource \"UI/notification_menu\"");
        return nullptr;
    }
    auto& window = Scenes::instantiate(path, parent).require<UI_PC_NotificationWindow>();
    window.object().localPosition = {0, 0, -200};
    window.SetHeaderText(message);
    // The window closes itself here, so handlers that callers add need only do their own work.
    window.onOk_evnt.add(&window, [](UI_PC_NotificationWindow& answered) { answered.object().destroy(); });
    return &window;
}

void UI_PC_NotificationWindow::SetTemplate(std::string path)
{
    service<NoticeTemplate>().path = std::move(path);
}

void UI_PC_NotificationWindow::SetHeaderText(std::string_view text)
{
    // A child named "header" is looked up only while headerText is unset, so a label set in the
    // scene wins.
    if (const GameObject* header = object().find("header"); header && !headerText)
        headerText = header->get<Label>();
    if (headerText)
        headerText->text = text;
    else
        logWarning("UI_PC_NotificationWindow headerText is not configured");
}

void UI_PC_NotificationWindow::describe(Fields& fields)
{
    fields("okButton", okButton);
    fields("headerText", headerText);
}

void UI_PC_NotificationWindow::onCreated()
{
    okButton->onClick.add(this, [this] { onOk_evnt.raise(*this); });
}

} // namespace vantor
