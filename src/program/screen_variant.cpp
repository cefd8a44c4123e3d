/*
 * Holds the fan and pump differences as two constant records, so that callers pick one by kind and
 * read its fields. The texts are pointers to catalogue members and need a catalogue object to be
 * read.
 */
#include "program/screen_variant.h"

namespace program {

namespace {

using catalogue::MessageCatalogue;

constexpr ScreenVariant kFan{&MessageCatalogue::MsgScreenCaptionFan,
                             &MessageCatalogue::MsgMenuEnableComments,
                             0.97,
                             1.94,
                             forms::WindowId::FanPrg,
                             forms::WindowId::FanReport,
                             true};

constexpr ScreenVariant kPump{&MessageCatalogue::MsgScreenCaptionPump,
                              &MessageCatalogue::MsgMenuEnableCommentsPump,
                              0.92,
                              2.8,
                              forms::WindowId::PumpPrg,
                              forms::WindowId::PumpReport,
                              false};

} // namespace

// A kind other than Fan gives the pump record. The reference stays valid for the whole run.
const ScreenVariant& VariantOf(engine::SystemKind kind)
{
    return kind == engine::SystemKind::Fan ? kFan : kPump;
}

} // namespace program
