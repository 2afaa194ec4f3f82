#pragma once

#include "info.h"
#include "product/maker.h"

#include <array>

namespace morvanta {

// The menu "关于设计大师Quenlor" and its items, in menu order.
inline constexpr char kInfoMenuName[] = "quenlor";
inline constexpr char kInfoMenuCaption[] = "关于设计大师Quenlor";

inline constexpr std::array<InfoMenu::Item, 5> kInfoItems = {{
    // The second telephone's box is titled like the first one's.
    {"xlt", "小灵通", maker::kSecondTelephone, "电话"},
    {"dh", "电话", maker::kTelephone, "电话"},
    {"tx", "通信", maker::kPostalAddress, "通信"},
    {"web", "网站", maker::kWebAddress, maker::kWebsiteName},
    {"zhuyi", "注意",
     "定时时间请用24时记时法，如下午3：01，必须写成15：01，不能是3：01，另外也不能是15：1，"
     "毕竟时，分必须是两位。",
     "注意"},
}};

} // namespace morvanta
