/*
 * One ShowOptions for the whole program, made with its defaults at the first call.
 */
#include "presentation/ShowOptions.h"

namespace kz {

ShowOptions& CurrentShowOptions()
{
    static ShowOptions options;
    return options;
}

} // namespace kz
