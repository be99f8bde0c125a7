#pragma once

#include <QString>

// The maker's addresses, set when the program is built (CMake cache
// variables LORVANE_SITE_HOME_ADDRESS, LORVANE_CONTACT_MAIL_ADDRESS and
// LORVANE_CONTACT_NUMBER). The links of both windows and the exit page use
// them; nothing else depends on their values.
namespace siteaddresses {

// The site's home page: scheme and host, no path.
inline QString homePage()
{
    return QStringLiteral(LORVANE_SITE_HOME_ADDRESS);
}

inline QString dhPage()
{
    return homePage() + QStringLiteral("/dh");
}

inline QString downloadPage()
{
    return homePage() + QStringLiteral("/down.htm");
}

inline QString contactMail()
{
    return QStringLiteral(LORVANE_CONTACT_MAIL_ADDRESS);
}

inline QString contactNumber()
{
    return QStringLiteral(LORVANE_CONTACT_NUMBER);
}

} // namespace siteaddresses
