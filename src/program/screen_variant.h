// What tells the fan screen from the pump screen: texts, curve defaults and
// the windows that belong to each.
#pragma once

#include <string>

#include "catalogue/message_catalogue.h"
#include "forms/ports.h"
#include "program/state.h"

namespace program {

using CatalogueText = std::string catalogue::MessageCatalogue::*;

struct ScreenVariant {
    CatalogueText windowCaption;
    CatalogueText commentsCaption; // the Comments menu at start
    double curveExponentMethodA;
    double curveExponentMethodB;
    forms::WindowId screenWindow;
    forms::WindowId reportWindow;
    bool beepsAfterReset;
};

const ScreenVariant& VariantOf(engine::SystemKind kind);

} // namespace program
