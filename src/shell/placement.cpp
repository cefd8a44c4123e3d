/*
 * Builds display-only pictures and resizes labels to fit a new caption.
 */
#include "shell/placement.h"

namespace shell {

forms::PictureButton Picture(forms::Artwork artwork, bool visible, forms::Rect rect)
{
    forms::PictureButton picture;
    picture.picture = artwork;
    picture.visible = visible;
    picture.handCursor = false;
    picture.rect = rect;
    return picture;
}

void SetLabelCaption(forms::Label& label, std::string caption, forms::Platform& platform)
{
    label.caption = std::move(caption);
    // Measured after the caption is set, because labelTextSize is handed the label, not the text.
    const forms::TextSize size = platform.labelTextSize(label);
    label.rect.width = size.width;
    label.rect.height = size.height;
}

} // namespace shell
