#include "entry/entry.h"

namespace entry {

// Placeholder bodies until the entry steps land.
void ClickPicture(engine::Session&, int) {}
void ClickText(engine::Session&, int) {}
void PickList1(engine::Session&, int) {}
void PickList2(engine::Session&, int) {}
void DispatchListPick(engine::Session&) {}

} // namespace entry
