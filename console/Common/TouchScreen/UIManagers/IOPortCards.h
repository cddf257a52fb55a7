#pragma once
// What the screens know of the option card in each I/O port. The option-card manager
// answers once it exists; until then no card is known at any port, and a socket of an I/O
// port then counts as every card kind.
//
// Thread rules: GUI thread.
#include "VQTypes.h"

#include <functional>

struct sIOPortCard
{
    bool mIsVorlix = false;
    bool mIsDante = false;
    bool mIsAES = false;
};

namespace nIOPortCards
{
// Fills the card and answers true when a card is known at the port (0 or 1).
using tQuery = std::function<bool(UBYTE port, sIOPortCard& card)>;
void SetQuery(tQuery query);
bool GetCard(UBYTE port, sIOPortCard& card);
} // namespace nIOPortCards
