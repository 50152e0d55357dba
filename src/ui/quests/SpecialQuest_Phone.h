#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

struct Sms;

/// The hero's phone: a banner for a new message, and then the message.
class SpecialQuest_Phone final : public Component {
public:
    void showSms(const Sms& sms);

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void update() override;
    void showMessage(bool isOpen);
    void vibroOff() { vibroIsOn = false; }
    void close();

    Ref<GameObject> message;
    Ref<GameObject> newMessage;
    Ref<UiItem> newMessageOpenBtn;
    Ref<UiItem> messageCloseBtn;
    Ref<Label> newMessageNameTxt;
    Ref<Label> messageFromTxt;
    Ref<Label> messageBodyTxt;
    bool vibroIsOn = true;
};

} // namespace vantor
