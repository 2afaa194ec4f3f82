#pragma once

#include "product/product.h"

#include <QString>

// The maker's name, notices, box titles, the reminder notification's action and contact details,
// in one place. They belong to no real person or company: the area code 0000 is not in use, the
// address does not exist, and the website lives under example.com.
namespace morvanta::maker {

inline constexpr char kSignature[] = "Quenlor Velmadri 2004";

inline QString welcomeTitle() {
    return QStringLiteral("欢迎您使用") + QLatin1String(kSignature);
}
inline QString reminderTitle() {
    return QLatin1String(kSignature) + QStringLiteral("向您提示");
}
// The name of the click on a notification that stands in for a reminder: it opens the reminder.
inline QString openNotificationAction() {
    return QStringLiteral("打开");
}
inline QString welcomeNotice() {
    return QStringLiteral("欢迎使用 Morvanta ") + QLatin1String(product::kVersionLabel) +
           QStringLiteral(" 版！\n\n"
                          "按住鼠标在窗口上作画，画笔宽度和颜色（红、绿、蓝，0-255）在上方的方框里"
                          "填写；下方显示当前日期和时间，填入时、分并点“定时”，到时会提醒您。\n\n"
                          "本软件由 Quenlor 设计制作，联系方式见“关于设计大师Quenlor”菜单。");
}

inline constexpr char kTelephone[] = "0000-62148830";
inline constexpr char kSecondTelephone[] = "0000-83015927";
inline constexpr char kPostalAddress[] = "云栖省青岚市无名路 0 号 Quenlor 工作室（邮编 000000）";
inline constexpr char kWebAddress[] = "https://quenlor.example.com/";
inline constexpr char kWebsiteName[] = "Quenlor 软件小站";

} // namespace morvanta::maker
