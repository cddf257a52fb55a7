#include "VQNetDriversTestSupport.h"
