// A fresh program for one test: catalogue, records, scripted ports, session.
#pragma once

#include <memory>

#include "catalogue/message_catalogue.h"
#include "engine/session.h"
#include "screens/comparison_form.h"
#include "support/scripted.h"

namespace testing_support {

struct Harness {
    catalogue::MessageCatalogue msg = catalogue::MakeMessageCatalogue();
    engine::AppState state;
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    engine::Session session{msg, state, dialogs, platform};
    std::unique_ptr<screens::ComparisonForm> bareForm;

    // A screen's controls without its window logic, registered as the open
    // screen, with the box texts and curve defaults of a fresh screen.
    screens::ComparisonForm& useBareForm(engine::SystemKind kind);
};

} // namespace testing_support
