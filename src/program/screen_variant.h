// What tells the fan screen from the pump screen: texts, curve defaults and
// the windows that belong to each.
#pragma once

#include "catalogue/message_catalogue.h"
#include "forms/ports.h"
#include "program/state.h"

namespace program {

// The catalogue's own alias, under the name the window logics know.
using catalogue::CatalogueText;

struct ScreenVariant {
    catalogue::CatalogueText windowCaption;
    catalogue::CatalogueText commentsCaption; // the Comments menu at start
    double curveExponentMethodA;
    double curveExponentMethodB;
    forms::WindowId screenWindow;
    forms::WindowId reportWindow;
    bool beepsAfterReset;
};

const ScreenVariant& VariantOf(engine::SystemKind kind);

} // namespace program
