#include "cActionTickParent.h"

cActionTickParent::~cActionTickParent() = default;
