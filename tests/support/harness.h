// A fresh program for one test: catalogue, records, scripted ports, session.
#pragma once

#include <memory>

#include "catalogue/message_catalogue.h"
#include "program/comparison_form.h"
#include "program/session.h"
#include "support/memory_files.h"
#include "support/scripted.h"

namespace testing_support {

struct Harness {
    catalogue::MessageCatalogue msg = catalogue::MakeMessageCatalogue();
    program::AppState state;
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    MemoryFiles files;
    program::Session session{msg, state, dialogs, platform, files};
    std::unique_ptr<program::ComparisonForm> bareForm;

    // A screen's controls without its window logic, registered as the open
    // screen, with the box texts and curve defaults of a fresh screen.
    program::ComparisonForm& useBareForm(engine::SystemKind kind);
};

} // namespace testing_support
