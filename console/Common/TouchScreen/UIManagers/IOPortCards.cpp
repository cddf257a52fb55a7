#include "IOPortCards.h"

#include <utility>

namespace
{
nIOPortCards::tQuery& Query()
{
    static nIOPortCards::tQuery query;
    return query;
}
} // namespace

void nIOPortCards::SetQuery(tQuery query)
{
    Query() = std::move(query);
}

bool nIOPortCards::GetCard(UBYTE port, sIOPortCard& card)
{
    card = sIOPortCard();
    return Query() && Query()(port, card);
}
