/*
 * Shows eight message boxes in page order and then puts the status line back. A page's body is
 * built when it is needed from a flat table of text pieces, each tagged with its page and the line
 * feeds before it, while the title comes from a second table. Both tables hold pointers to
 * catalogue members, so the wording is looked up in the session's catalogue at the moment of
 * display.
 */
#include "screens/help_pages.h"

#include <array>
#include <string>

#include "program/status_line.h"

namespace screens {

namespace {

using catalogue::MessageCatalogue;

constexpr int kPages = 8;

// Index 0 is page 1, hence the `page - 1` at the lookup. An entry left out would compile and leave
// a null member pointer at the end.
constexpr std::array<catalogue::CatalogueText, kPages> kTitles{
    &MessageCatalogue::MsgHelp1Title, &MessageCatalogue::MsgHelp2Title,
    &MessageCatalogue::MsgHelp3Title, &MessageCatalogue::MsgHelp4Title,
    &MessageCatalogue::MsgHelp5Title, &MessageCatalogue::MsgHelp6Title,
    &MessageCatalogue::MsgHelp7Title, &MessageCatalogue::MsgHelp8Title,
};

// One piece of a page's text and the line feeds that come before it.
struct Piece {
    int page;
    int lineFeeds;
    catalogue::CatalogueText fan;
    catalogue::CatalogueText pump;
};

constexpr Piece Same(int page, int lineFeeds, catalogue::CatalogueText text)
{
    return {page, lineFeeds, text, text};
}

// Pieces of one page must stand in reading order, because PageText appends them as it meets them.
constexpr std::array<Piece, 21> kPieces{{
    Same(1, 0, &MessageCatalogue::MsgHelp1Text1),
    Same(1, 2, &MessageCatalogue::MsgHelp1Text2),
    Same(2, 0, &MessageCatalogue::MsgHelp2Text1),
    Same(2, 2, &MessageCatalogue::MsgHelp2Text2),
    Same(3, 0, &MessageCatalogue::MsgHelp3Text1),
    Same(3, 2, &MessageCatalogue::MsgHelp3Text2),
    Same(4, 0, &MessageCatalogue::MsgHelp4Text1),
    Same(4, 2, &MessageCatalogue::MsgHelp4Text2),
    Same(5, 0, &MessageCatalogue::MsgHelp5Text1),
    Same(5, 2, &MessageCatalogue::MsgHelp5Text2),
    Same(6, 0, &MessageCatalogue::MsgHelp6Text1),
    Same(6, 2, &MessageCatalogue::MsgHelp6Text2),
    Same(7, 0, &MessageCatalogue::MsgHelp7Text1),
    Same(7, 1, &MessageCatalogue::MsgHelp7Text2),
    Same(7, 2, &MessageCatalogue::MsgHelp7Text3),
    Same(7, 1, &MessageCatalogue::MsgHelp7Text4),
    Same(7, 1, &MessageCatalogue::MsgHelp7Text5),
    Same(7, 1, &MessageCatalogue::MsgHelp7Text6),
    Same(8, 0, &MessageCatalogue::MsgHelp8Text1),
    {8, 2, &MessageCatalogue::MsgHelp8Text2Fan, &MessageCatalogue::MsgHelp8Text2Pump},
    Same(8, 1, &MessageCatalogue::MsgHelp8Text3),
}};

// Page 8 for a pump gives Text1, two line feeds, Text2Pump, one line feed, Text3. A page number
// without pieces gives an empty string.
std::string PageText(const MessageCatalogue& msg, engine::SystemKind kind, int page)
{
    std::string text;
    for (const Piece& piece : kPieces) {
        if (piece.page == page) {
            text.append(static_cast<std::size_t>(piece.lineFeeds), '\n');
            text += msg.*(kind == engine::SystemKind::Fan ? piece.fan : piece.pump);
        }
    }
    return text;
}

} // namespace

void ShowHelpPages(program::Session& s, program::ComparisonForm& f)
{
    const engine::SystemKind screen = f.kind;
    for (int page = 1; page <= kPages; ++page) {
        const forms::Answer answer = s.dialogs.messageBox(
            PageText(s.msg, screen, page), s.msg.*kTitles[page - 1], forms::BoxStyle::OkCancel);
        if (answer == forms::Answer::Cancel) {
            break;
        }
    }
    // Reached after Cancel as well as after OK on the last page.
    program::ShowStatusText(s.state.program, f);
}

} // namespace screens
