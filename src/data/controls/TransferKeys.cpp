#include "data/controls/TransferKeys.h"

namespace data {

Keys orderingFourthKey(const Keys& keys) {
    return Keys(keys[0], keys[1], keys[2], Key(keys.name(3)));
}

} // namespace data
