/*
 * Checks the JSON description of a site and returns the first problem found as a path and a
 * reason, or an empty text when it passes. CheckSiteDescription runs one SiteChecker through the
 * sections in a fixed order and stops at the first that fails. The small helpers test one value
 * each and report through Fail, while the section methods chain them with || and return false as
 * soon as one does. Later sections lean on what earlier ones stored: organisation keys serve the
 * devices, device shapes and channel names serve the references to channels, and sequence names
 * serve the keyboard. Moving a section ahead of the one that fills its lookup would reject
 * references that are correct.
 */
#include "SiteCheck.h"
#include "../core/SiteKeys.h"
#include "AddressText.h"

#include "../core/Names.h"
#include "../layouts/Layouts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <cmath>
#include <map>

namespace Svc {
namespace {

// Largest integer a JSON number (a double) holds exactly.
const double kSiteMaxExactInteger = 9007199254740991.0;

// Used for the numbers in range errors. 70000 prints as 70000, while 9007199254740991 goes the
// other way and prints shortened as 9.0072e+15. The cast would drop a fraction, but Int rejects
// fractions before it gets here.
QString SiteNumber(double v)
{
    // The size test comes before the cast because converting a double that long long cannot hold
    // is undefined.
    return std::fabs(v) < 1e15 ? QString::number(static_cast<long long>(v)) : QString::number(v, 'g', 6);
}

// The channel counts of one device, kept so that ChannelRef can tell whether an index exists
// without reading the device's JSON again.
struct SiteDeviceShape
{
    // Zero is also what Devices stores when the count is absent, so a device without counts has no
    // channel to refer to.
    int video = 0;
    int alarmIn = 0;
    int alarmOut = 0;
};

// Walks the description once; every check returns false after recording the
// first error, so the callers stop at it.
class SiteChecker
{
public:
    // Stays empty while the checks pass. CheckSiteDescription returns it as the result, so a check
    // that returned false without calling Fail would look like success to the caller.
    QString error;

    // The result is false in each case, so a check can end in "return Fail(...)" or in "condition
    // || Fail(...)".
    bool Fail(const QString& where, const QString& what)
    {
        // Keeps the first error even if a caller went on checking after it.
        if (error.isEmpty())
            error = where + QStringLiteral(": ") + what;
        return false;
    }

    // An optional integer in [min, max]; a value of another type is an error,
    // not a default.
    bool Int(const QJsonObject& o, const char* key, const QString& where, double min, double max, bool required = false)
    {
        // An absent key gives an undefined value, which differs from a JSON null: the first may
        // pass as optional, the second fails the type test below.
        const QJsonValue v = o.value(QLatin1String(key));
        const QString at = where + QLatin1Char('.') + QLatin1String(key);
        if (v.isUndefined())
            return !required || Fail(at, QStringLiteral("missing"));
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || std::floor(v.toDouble()) != v.toDouble())
            return Fail(at, QStringLiteral("not a whole number"));
        // Both ends are allowed: with 1..65535, 1 and 65535 pass while 0 and 65536 fail.
        if (v.toDouble() < min || v.toDouble() > max)
            return Fail(at, QStringLiteral("%1 is outside %2..%3").arg(SiteNumber(v.toDouble()), SiteNumber(min), SiteNumber(max)));
        return true;
    }

    // An absent flag passes. A present one must be a real JSON boolean, so 0, 1, null and "true"
    // are errors.
    bool Bool(const QJsonObject& o, const char* key, const QString& where)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isUndefined() || v.isBool() || Fail(where + QLatin1Char('.') + QLatin1String(key), QStringLiteral("not true or false"));
    }

    // An optional text of at most nMaxBytes UTF-8 bytes without control
    // characters; bName: a name, which must not be empty when present.
    bool Text(const QJsonObject& o, const char* key, const QString& where, int nMaxBytes, bool bRequired, bool bName = true)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        const QString at = where + QLatin1Char('.') + QLatin1String(key);
        if (v.isUndefined())
            return !bRequired || Fail(at, QStringLiteral("missing"));
        if (!v.isString())
            return Fail(at, QStringLiteral("not a text"));
        // From here on the rules are those for a bare text, shared with list entries that have no
        // key of their own.
        return TextValue(v.toString(), at, nMaxBytes, bName);
    }

    // The part of Text that works on a value already known to be a string. Devices and Recordings
    // call it directly for list entries, passing the path with the index in it.
    bool TextValue(const QString& text, const QString& at, int nMaxBytes, bool bName = true)
    {
        // The limit counts UTF-8 bytes, not characters: 64 letters "a" fit into 64 bytes, but 64
        // letters "é" take 128 and fail.
        const std::string bytes = text.toStdString();
        if (bName && bytes.empty())
            return Fail(at, QStringLiteral("empty"));
        if (bytes.size() > size_t(nMaxBytes))
            return Fail(at, QStringLiteral("longer than %1 bytes").arg(nMaxBytes));
        if (!IsCleanText(bytes))
            return Fail(at, QStringLiteral("holds a control character"));
        return true;
    }

    // Fetches a list and checks its size only; the entries are left to the caller. With nMin 0 the
    // key may be absent, with nMin 1 both an absent and an empty list fail.
    bool Array(const QJsonObject& o, const char* key, const QString& where, int nMax, QJsonArray& out, int nMin = 0)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // Lists at the root are called with an empty where, so that the path reads "users" and not
        // ".users".
        const QString at = where.isEmpty() ? QLatin1String(key) : where + QLatin1Char('.') + QLatin1String(key);
        // Cleared before the checks so that an absent optional list reaches the caller as an empty
        // one, and its loop simply does nothing.
        out = QJsonArray();
        if (v.isUndefined())
            return nMin == 0 || Fail(at, QStringLiteral("missing"));
        if (!v.isArray())
            return Fail(at, QStringLiteral("not a list"));
        out = v.toArray();
        if (out.size() < nMin)
            return Fail(at, QStringLiteral("needs at least %1 entries").arg(nMin));
        if (out.size() > nMax)
            return Fail(at, QStringLiteral("more than %1 entries").arg(nMax));
        return true;
    }

    // An undefined value fails here as well, so callers with an optional section test contains()
    // before calling. On failure out keeps its old value.
    bool Object(const QJsonValue& v, const QString& at, QJsonObject& out)
    {
        if (!v.isObject())
            return Fail(at, QStringLiteral("not an object"));
        out = v.toObject();
        return true;
    }

    // Case-insensitive uniqueness: the store compares names without case.
    bool Unique(QSet<QString>& seen, const QString& name, const QString& at)
    {
        // The set holds folded names, so "Gate" and "GATE" collide. Code that later looks a name
        // up in such a set has to fold it too, as CloudDevices and Keyboard do.
        const QString folded = name.toCaseFolded();
        if (seen.contains(folded))
            return Fail(at, QStringLiteral("[%1] is used twice (case is not told apart)").arg(name));
        seen.insert(folded);
        return true;
    }

    bool Top(const QJsonObject& root);
    bool Users(const QJsonObject& root);
    bool Tree(const QJsonObject& root, const char* key, QSet<QString>& keys);
    bool Devices(const QJsonObject& root);
    bool ChannelRef(const QJsonObject& ref, const QString& at, bool bAnyKind);
    bool Groups(const QJsonObject& root);
    bool Recordings(const QJsonObject& root);
    bool CustomLayouts(const QJsonObject& root);
    bool Views(const QJsonObject& root);
    bool Accounts(const QJsonObject& root);
    bool CloudDevices(const QJsonObject& root);
    bool Network(const QJsonObject& root);
    bool Sequences(const QJsonObject& root);
    bool Keyboard(const QJsonObject& root);
    // A keyboard number in 1..nMax, once per kind.
    bool KeyboardNumber(const QJsonObject& entry, const QString& at, int nMax, QSet<int>& used);

    // Filled through Unique, hence in folded form; Keyboard folds a reference before it searches
    // here.
    QSet<QString> sequenceNames;

    // Keys exactly as written, filled by Tree for the organisations and read by Devices. A device
    // whose org differs only in case is not matched.
    QSet<QString> orgKeys;
    std::map<QString, SiteDeviceShape> devices; // by name as written: references are exact
    // Names built by SiteKeys::VideoChannelName for the video channels of the devices; Recordings
    // matches its centre channels against them exactly.
    QSet<QString> videoChannelNames;
};

// Checks what identifies the document and the small optional sections at its root. Format and
// version come first, so that a document of another kind is reported as that and not by some odd
// field.
bool SiteChecker::Top(const QJsonObject& root)
{
    // toString gives an empty text when the key is absent or not a text, so those cases fail here
    // too.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String("corvane-site"))
        return Fail(QStringLiteral("format"), QStringLiteral("not \"corvane-site\""));
    // Compares JSON values, not converted numbers: the text "1" and an absent version are both
    // refused.
    if (root.value(QStringLiteral("version")) != QJsonValue(1))
        return Fail(QStringLiteral("version"), QStringLiteral("not 1"));
    // Scratch object, refilled for each section below.
    QJsonObject o;
    // These two sit at the root without a section, so their errors are placed under "site", as in
    // "site.seed".
    if (!Int(root, "seed", QStringLiteral("site"), 0, kSiteMaxExactInteger) || !Text(root, "name", QStringLiteral("site"), 64, false))
        return false;
    // The login may be left out, and so may either part of it. The last false lets a user or
    // password be present but empty, unlike those of the site's own users.
    if (root.contains(QStringLiteral("deviceLogin"))) {
        if (!Object(root.value(QStringLiteral("deviceLogin")), QStringLiteral("deviceLogin"), o)
            || !Text(o, "user", QStringLiteral("deviceLogin"), SiteLimits::kUserNameBytes, false, false)
            || !Text(o, "password", QStringLiteral("deviceLogin"), SiteLimits::kPasswordBytes, false, false))
            return false;
    }
    // Minutes from UTC, from -12 hours (-720) to +14 hours (840); the same range applies to a
    // single device in Devices.
    if (root.contains(QStringLiteral("deviceTime"))
        && (!Object(root.value(QStringLiteral("deviceTime")), QStringLiteral("deviceTime"), o)
            || !Int(o, "timeZoneMinutes", QStringLiteral("deviceTime"), -720, 840)))
        return false;
    if (root.contains(QStringLiteral("favourites"))
        && (!Object(root.value(QStringLiteral("favourites")), QStringLiteral("favourites"), o)
            || !Text(o, "name", QStringLiteral("favourites"), SiteLimits::kNameBytes, false)))
        return false;
    // Only the type is checked here; the members of the object are not looked at.
    if (root.contains(QStringLiteral("customization")) && !Object(root.value(QStringLiteral("customization")), QStringLiteral("customization"), o))
        return false;
    return true;
}

// Checks each user and then the list as a whole: names must differ without regard to case, and at
// least one user must have level 0.
bool SiteChecker::Users(const QJsonObject& root)
{
    QJsonArray users;
    if (!Array(root, "users", QString(), SiteLimits::kUsers, users, 1))
        return false;
    QSet<QString> names;
    bool administrator = false;
    for (int i = 0; i < users.size(); ++i) {
        const QString at = QStringLiteral("users[%1]").arg(i);
        QJsonObject u;
        // Text comes before Unique so that a missing or empty name is reported as such and does
        // not enter the set.
        if (!Object(users[i], at, u) || !Text(u, "name", at, SiteLimits::kUserNameBytes, true)
            || !Unique(names, u.value(QStringLiteral("name")).toString(), at + QStringLiteral(".name"))
            || !Text(u, "password", at, SiteLimits::kPasswordBytes, true, true) || !Int(u, "level", at, 0, 2))
            return false;
        // An absent level counts as 2, so only a user with an explicit 0 satisfies the rule after
        // the loop.
        administrator = administrator || u.value(QStringLiteral("level")).toInt(2) == 0;
    }
    // No single entry is to blame here, so the error points at the list.
    return administrator || Fail(QStringLiteral("users"), QStringLiteral("no user of level 0 (super administrator)"));
}

// Organisations and logical groups: unique keys, each parent named before its children.
bool SiteChecker::Tree(const QJsonObject& root, const char* key, QSet<QString>& keys)
{
    QJsonArray list;
    // The key picks the rules as well as the list: organisations need at least one entry, and only
    // the other tree has channels.
    const bool organisations = qstrcmp(key, "organisations") == 0;
    if (!Array(root, key, QString(), SiteLimits::kOrganisations, list, organisations ? 1 : 0))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i);
        QJsonObject o;
        if (!Object(list[i], at, o) || !Text(o, "key", at, 64, true) || !Text(o, "name", at, SiteLimits::kNameBytes, false)
            || !Text(o, "parent", at, 64, false))
            return false;
        // Keys are compared as written, without folding, so "a" and "A" are two keys.
        const QString k = o.value(QStringLiteral("key")).toString();
        const QString parent = o.value(QStringLiteral("parent")).toString();
        if (keys.contains(k))
            return Fail(at + QStringLiteral(".key"), QStringLiteral("[%1] is used twice").arg(k));
        // The entry's own key is inserted only after this test, so an entry cannot be its own
        // parent and no loop can form. "a" followed by "b" with parent "a" passes; the reverse
        // order fails at the first entry. An empty parent means the key was absent, because Text
        // refuses a present but empty one.
        if (!parent.isEmpty() && !keys.contains(parent))
            return Fail(at + QStringLiteral(".parent"), QStringLiteral("[%1] is not named before it").arg(parent));
        keys.insert(k);
        // ChannelRef needs the devices map, which is still empty while the organisations are
        // checked. The logical groups come after Devices, so they can refer to channels.
        if (!organisations) {
            QJsonArray channels;
            if (!Array(o, "channels", at, SiteLimits::kListEntries, channels))
                return false;
            // toObject turns an entry that is not an object into an empty one, which ChannelRef
            // then rejects for its missing device. The true admits alarm inputs and outputs as
            // well as video.
            for (int c = 0; c < channels.size(); ++c)
                if (!ChannelRef(channels[c].toObject(), QStringLiteral("%1.channels[%2]").arg(at).arg(c), true))
                    return false;
        }
    }
    return true;
}

// Checks each device and, once it has passed, records its shape and its video channel names for
// the sections that refer to them. The organisations must have been read before.
bool SiteChecker::Devices(const QJsonObject& root)
{
    QJsonArray list;
    if (!Array(root, "devices", QString(), SiteLimits::kDevices, list))
        return false;
    QSet<QString> names;
    for (int i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("devices[%1]").arg(i);
        QJsonObject d;
        // Only name and org are required. The other fields may be absent, but a present one has to
        // have the right type and range.
        if (!Object(list[i], at, d) || !Text(d, "name", at, SiteLimits::kNameBytes, true)
            || !Unique(names, d.value(QStringLiteral("name")).toString(), at + QStringLiteral(".name")) || !Text(d, "org", at, 64, true)
            || !Int(d, "category", at, 0, 65535) || !Int(d, "type", at, 0, 65535) || !Int(d, "status", at, 0, 99999)
            || !Text(d, "model", at, 64, false, false) || !Text(d, "address", at, 128, false, false) || !Int(d, "port", at, 1, 65535)
            || !Int(d, "videoChannels", at, 0, SiteLimits::kVideoChannels) || !Int(d, "alarmIn", at, 0, SiteLimits::kAlarmChannels)
            || !Int(d, "alarmOut", at, 0, SiteLimits::kAlarmChannels) || !Int(d, "disks", at, 0, SiteLimits::kDisks)
            || !Int(d, "audioChannels", at, 0, SiteLimits::kVideoChannels) || !Int(d, "audioInputs", at, 0, SiteLimits::kAlarmChannels)
            || !Int(d, "doors", at, 0, SiteLimits::kAlarmChannels) || !Int(d, "timeZoneMinutes", at, -720, 840) || !Text(d, "channelName", at, 64, false))
            return false;
        for (const char* flag : {"ptz", "fisheye", "peopleCounting", "faceCapture", "vehicle", "structured", "audio", "door", "access"})
            if (!Bool(d, flag, at))
                return false;
        // Text has already made sure that the key is there and not empty, so this is the key as
        // written.
        const QString org = d.value(QStringLiteral("org")).toString();
        if (!orgKeys.contains(org))
            return Fail(at + QStringLiteral(".org"), QStringLiteral("[%1] is not an organisation key").arg(org));
        // An absent or empty address is accepted; anything else has to be an IP address, not a
        // host name.
        const QString address = d.value(QStringLiteral("address")).toString();
        if (!address.isEmpty() && !AddressText::IsIpAddress(address.toStdString()))
            return Fail(at + QStringLiteral(".address"), QStringLiteral("[%1] is not an IP address").arg(address));
        QJsonArray presets;
        if (!Array(d, "presets", at, SiteLimits::kPresets, presets))
            return false;
        for (int p = 0; p < presets.size(); ++p) {
            const QString pat = QStringLiteral("%1.presets[%2]").arg(at).arg(p);
            // Without this test a number in the list would be turned into an empty text and
            // reported as "empty".
            if (!presets[p].isString())
                return Fail(pat, QStringLiteral("not a text"));
            if (!TextValue(presets[p].toString(), pat, 64))
                return false;
        }
        const QString name = d.value(QStringLiteral("name")).toString();
        SiteDeviceShape shape;
        shape.video = d.value(QStringLiteral("videoChannels")).toInt(0);
        shape.alarmIn = d.value(QStringLiteral("alarmIn")).toInt(0);
        shape.alarmOut = d.value(QStringLiteral("alarmOut")).toInt(0);
        // Stored only after the device has passed. Unique has ruled out a second device of this
        // name, so no entry is overwritten.
        devices[name] = shape;
        // Channels count from 1, like the index in ChannelRef: a device with 4 video channels adds
        // the names for 1 to 4, one with none adds nothing.
        for (int c = 1; c <= shape.video; ++c)
            videoChannelNames.insert(SiteKeys::VideoChannelName(name, d.value(QStringLiteral("channelName")).toString(), shape.video, c));
    }
    return true;
}

// {"device": name, "kind": 0/2/3, "index": n}: a channel the site has.
bool SiteChecker::ChannelRef(const QJsonObject& ref, const QString& at, bool bAnyKind)
{
    // Only the device must be given. An absent kind is read as 0 and an absent index as 1, so a
    // bare device name means its first video channel. Without bAnyKind the range for kind is 0..0,
    // which leaves video alone.
    if (!Text(ref, "device", at, SiteLimits::kNameBytes, true) || !Int(ref, "index", at, 1, 65535)
        || !Int(ref, "kind", at, 0, bAnyKind ? 3 : 0))
        return false;
    const auto dev = devices.find(ref.value(QStringLiteral("device")).toString());
    if (dev == devices.end())
        return Fail(at + QStringLiteral(".device"), QStringLiteral("[%1] is not a device of the site").arg(ref.value(QStringLiteral("device")).toString()));
    const int kind = ref.value(QStringLiteral("kind")).toInt(0);
    const int index = ref.value(QStringLiteral("index")).toInt(1);
    // Kind 1 lies inside the range tested above but gets a count of 0, so any index fails below.
    // With 4 alarm inputs, kind 2 accepts index 4 and rejects 5.
    const int count = kind == 0 ? dev->second.video : kind == 2 ? dev->second.alarmIn
                                                  : kind == 3   ? dev->second.alarmOut
                                                                : 0;
    if (index > count)
        return Fail(at, QStringLiteral("[%1] has no channel %2 of kind %3").arg(dev->first).arg(index).arg(kind));
    return true;
}

// Checks the logical groups through Tree and then the flat list of camera groups. Both refer to
// channels, so Devices has to run first.
bool SiteChecker::Groups(const QJsonObject& root)
{
    // Kept local and apart from orgKeys, so a logical group may use the same key as an
    // organisation.
    QSet<QString> groupKeys;
    if (!Tree(root, "logicalGroups", groupKeys))
        return false;
    QJsonArray list;
    if (!Array(root, "cameraGroups", QString(), SiteLimits::kListEntries, list))
        return false;
    QSet<QString> names;
    for (int i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("cameraGroups[%1]").arg(i);
        QJsonObject g;
        QJsonArray channels;
        if (!Object(list[i], at, g) || !Text(g, "name", at, 64, true)
            || !Unique(names, g.value(QStringLiteral("name")).toString(), at + QStringLiteral(".name"))
            || !Array(g, "channels", at, SiteLimits::kListEntries, channels))
            return false;
        // Camera groups pass false, so an alarm input that a logical group may hold is refused
        // here.
        for (int c = 0; c < channels.size(); ++c)
            if (!ChannelRef(channels[c].toObject(), QStringLiteral("%1.channels[%2]").arg(at).arg(c), false))
                return false;
    }
    return true;
}

// The section and each of its lists may be absent. Centre channels are looked up among the names
// Devices built.
bool SiteChecker::Recordings(const QJsonObject& root)
{
    if (!root.contains(QStringLiteral("recordings")))
        return true;
    QJsonObject rec;
    if (!Object(root.value(QStringLiteral("recordings")), QStringLiteral("recordings"), rec))
        return false;
    // The three lists share the text rules; the test inside the loop singles out the first, whose
    // entries must name existing video channels.
    for (const char* key : {"centreChannels", "tags", "locks"}) {
        QJsonArray list;
        if (!Array(rec, key, QStringLiteral("recordings"), SiteLimits::kListEntries, list))
            return false;
        for (int i = 0; i < list.size(); ++i) {
            const QString at = QStringLiteral("recordings.%1[%2]").arg(QLatin1String(key)).arg(i);
            if (!list[i].isString())
                return Fail(at, QStringLiteral("not a text"));
            if (!TextValue(list[i].toString(), at, 64))
                return false;
            if (qstrcmp(key, "centreChannels") == 0 && !videoChannelNames.contains(list[i].toString()))
                return Fail(at, QStringLiteral("[%1] is not a video channel of the site").arg(list[i].toString()));
        }
    }
    return true;
}

// A custom layout is a grid of rows times columns, listed cell by cell in one flat list. The
// checks go from single values to the whole grid, each relying on the one before.
bool SiteChecker::CustomLayouts(const QJsonObject& root)
{
    QJsonArray list;
    // No more entries than there are ids in the custom range; the + 1 counts both ends.
    if (!Array(root, "customLayouts", QString(), Layouts::kLastCustom - Layouts::kFirstCustom + 1, list))
        return false;
    QSet<int> ids;
    for (int i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("customLayouts[%1]").arg(i);
        QJsonObject l;
        QJsonArray cells;
        // These are required, so the toInt calls below read real values and not defaults.
        if (!Object(list[i], at, l) || !Int(l, "id", at, Layouts::kFirstCustom, Layouts::kLastCustom, true)
            || !Int(l, "rows", at, 1, 8, true) || !Int(l, "columns", at, 1, 8, true)
            || !Array(l, "cells", at, Layouts::kMaxCells, cells, 1))
            return false;
        const int id = l.value(QStringLiteral("id")).toInt();
        if (ids.contains(id))
            return Fail(at + QStringLiteral(".id"), QStringLiteral("%1 is used twice").arg(id));
        ids.insert(id);
        QList<int> values;
        for (const QJsonValue& c : cells) {
            if (!c.isDouble() || c.toDouble() != std::floor(c.toDouble()) || c.toDouble() < -1 || c.toDouble() >= Layouts::kMaxCells)
                return Fail(at + QStringLiteral(".cells"), QStringLiteral("a cell is not -1 or 0..63"));
            values << c.toInt();
        }
        const int rows = l.value(QStringLiteral("rows")).toInt();
        const int cols = l.value(QStringLiteral("columns")).toInt();
        // A grid of 2 rows and 3 columns needs exactly 6 cells. This has to hold before
        // CountWindows reads the list as a grid.
        if (values.size() != rows * cols)
            return Fail(at + QStringLiteral(".cells"), QStringLiteral("%1 cells for %2 x %3").arg(values.size()).arg(rows).arg(cols));
        if (Layouts::CountWindows(rows, cols, values) <= 0)
            return Fail(at + QStringLiteral(".cells"), QStringLiteral("a combined window is not a rectangle, or there is none"));
    }
    return true;
}

// Checks the saved views: names are unique across the list, pane numbers only within one view.
bool SiteChecker::Views(const QJsonObject& root)
{
    QJsonArray list;
    if (!Array(root, "views", QString(), SiteLimits::kListEntries, list))
        return false;
    QSet<QString> names;
    for (int i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("views[%1]").arg(i);
        QJsonObject v;
        QJsonArray panes;
        if (!Object(list[i], at, v) || !Text(v, "name", at, 64, true)
            || !Unique(names, v.value(QStringLiteral("name")).toString(), at + QStringLiteral(".name")) || !Int(v, "kind", at, 0, 1)
            || !Int(v, "layout", at, 0, Layouts::kLastCustom) || !Array(v, "panes", at, Layouts::kMaxCells, panes))
            return false;
        // 5 is not a layout.
        if (v.value(QStringLiteral("layout")).toInt(3) == 5)
            return Fail(at + QStringLiteral(".layout"), QStringLiteral("5 is not a layout"));
        // Made anew for each view, so pane 0 can appear in each of them.
        QSet<int> used;
        for (int p = 0; p < panes.size(); ++p) {
            const QString pat = QStringLiteral("%1.panes[%2]").arg(at).arg(p);
            QJsonObject pane;
            // The channel reference is part of the pane object itself, with device, kind and index
            // beside pane and stream, so the same object goes to ChannelRef.
            if (!Object(panes[p], pat, pane) || !Int(pane, "pane", pat, 0, Layouts::kMaxCells - 1) || !Int(pane, "stream", pat, 0, 2)
                || !ChannelRef(pane, pat, false))
                return false;
            // An absent number reads as 0, so two panes without one fail with "0 is used twice".
            const int number = pane.value(QStringLiteral("pane")).toInt();
            if (used.contains(number))
                return Fail(pat + QStringLiteral(".pane"), QStringLiteral("%1 is used twice").arg(number));
            used.insert(number);
        }
    }
    return true;
}

// Checks the optional "cloud" section: one account and its devices. CloudDevices later reads the
// account name from it.
bool SiteChecker::Accounts(const QJsonObject& root)
{
    if (!root.contains(QStringLiteral("cloud")))
        return true;
    QJsonObject cloud;
    QJsonArray list;
    const QString at = QStringLiteral("cloud");
    if (!Object(root.value(at), at, cloud) || !Text(cloud, "account", at, SiteLimits::kUserNameBytes, true)
        || !Text(cloud, "password", at, SiteLimits::kPasswordBytes, true) || !Int(cloud, "area", at, 0, 999)
        || !Int(cloud, "natType", at, 0, 99) || !Array(cloud, "devices", at, SiteLimits::kListEntries, list))
        return false;
    QSet<QString> ids;
    for (int i = 0; i < list.size(); ++i) {
        const QString dat = QStringLiteral("cloud.devices[%1]").arg(i);
        QJsonObject d;
        // Ids go through Unique, so two that differ only in case count as the same device.
        if (!Object(list[i], dat, d) || !Text(d, "id", dat, 64, true) || !Unique(ids, d.value(QStringLiteral("id")).toString(), dat + QStringLiteral(".id"))
            || !Text(d, "name", dat, SiteLimits::kNameBytes, false) || !Int(d, "status", dat, 0, 99999)
            || !Text(d, "user", dat, SiteLimits::kUserNameBytes, false) || !Bool(d, "shared", dat))
            return false;
    }
    return true;
}

// The accounts, devices and sharings of the cloud-device pages.
bool SiteChecker::CloudDevices(const QJsonObject& root)
{
    if (!root.contains(QStringLiteral("myCloud")))
        return true;
    QJsonObject cloud;
    const QString at = QStringLiteral("myCloud");
    QJsonArray accounts, devices, shares;
    if (!Object(root.value(at), at, cloud) || !Array(cloud, "accounts", at, SiteLimits::kListEntries, accounts)
        || !Array(cloud, "devices", at, SiteLimits::kListEntries, devices) || !Array(cloud, "shares", at, SiteLimits::kListEntries, shares))
        return false;
    // The known accounts in folded form; device owners and the receivers of shares are looked up
    // in it.
    QSet<QString> names;
    // The account of the "cloud" section goes in first. It can then own devices and receive
    // shares, and an entry in the accounts list that repeats it is refused as a duplicate.
    if (root.value(QStringLiteral("cloud")).isObject())
        names.insert(root.value(QStringLiteral("cloud")).toObject().value(QStringLiteral("account")).toString().toCaseFolded());
    for (int i = 0; i < accounts.size(); ++i) {
        const QString aat = QStringLiteral("myCloud.accounts[%1]").arg(i);
        QJsonObject a;
        if (!Object(accounts[i], aat, a) || !Text(a, "account", aat, SiteLimits::kUserNameBytes, true)
            || !Text(a, "password", aat, SiteLimits::kPasswordBytes, true)
            || !Unique(names, a.value(QStringLiteral("account")).toString(), aat + QStringLiteral(".account")))
            return false;
    }
    // Both sets guard against duplicates, but only devNames is used again, by the shares below.
    QSet<QString> devNames, codes;
    for (int i = 0; i < devices.size(); ++i) {
        const QString dat = QStringLiteral("myCloud.devices[%1]").arg(i);
        QJsonObject d;
        if (!Object(devices[i], dat, d) || !Text(d, "name", dat, SiteLimits::kNameBytes, true)
            || !Text(d, "regCode", dat, 64, true, false) || !Text(d, "model", dat, 64, false, false)
            || !Text(d, "ip", dat, 64, false, false) || !Text(d, "owner", dat, SiteLimits::kUserNameBytes, false)
            || !Int(d, "channels", dat, 1, 64) || !Bool(d, "online", dat)
            || !Unique(devNames, d.value(QStringLiteral("name")).toString(), dat + QStringLiteral(".name"))
            || !Unique(codes, d.value(QStringLiteral("regCode")).toString(), dat + QStringLiteral(".regCode")))
            return false;
        // Folded like the set, so an owner may be written in another case than the account.
        const QString owner = d.value(QStringLiteral("owner")).toString().toCaseFolded();
        // The owner is optional: an absent one reads as empty and skips the lookup.
        if (!owner.isEmpty() && !names.contains(owner))
            return Fail(dat + QStringLiteral(".owner"), QStringLiteral("not an account"));
        // The kind is required in effect, as an absent one reads as empty and matches neither
        // word. Case matters here.
        const QString kind = d.value(QStringLiteral("kind")).toString();
        if (kind != QLatin1String("ipc") && kind != QLatin1String("nvr"))
            return Fail(dat + QStringLiteral(".kind"), QStringLiteral("neither ipc nor nvr"));
    }
    for (int i = 0; i < shares.size(); ++i) {
        const QString sat = QStringLiteral("myCloud.shares[%1]").arg(i);
        QJsonObject h;
        if (!Object(shares[i], sat, h) || !Text(h, "rights", sat, 64, true, false) || !Text(h, "remarks", sat, 90, false, false)
            || !Int(h, "days", sat, 1, 3650))
            return false;
        // An absent device reads as an empty text, which is not in the set because device names
        // cannot be empty. The same holds for "to" and the accounts below.
        if (!devNames.contains(h.value(QStringLiteral("device")).toString().toCaseFolded()))
            return Fail(sat + QStringLiteral(".device"), QStringLiteral("not a cloud device"));
        if (!names.contains(h.value(QStringLiteral("to")).toString().toCaseFolded()))
            return Fail(sat + QStringLiteral(".to"), QStringLiteral("not an account"));
    }
    return true;
}

// Checks the devices found on the network list. Unlike a site device, whose address may be left
// out, each entry needs one, and it must be IPv4.
bool SiteChecker::Network(const QJsonObject& root)
{
    QJsonArray list;
    if (!Array(root, "network", QString(), SiteLimits::kListEntries, list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("network[%1]").arg(i);
        QJsonObject d;
        if (!Object(list[i], at, d) || !Text(d, "address", at, 64, true) || !Int(d, "port", at, 1, 65535)
            || !Text(d, "model", at, 64, false, false) || !Text(d, "type", at, 64, false, false) || !Text(d, "config", at, 64, false, false)
            || !Int(d, "otherClients", at, 0, 1000) || !Int(d, "protocol", at, 0, 2) || !Text(d, "devCode", at, 64, false, false))
            return false;
        // Only receives the parsed address; the return value is what counts here.
        unsigned int ip = 0;
        if (!AddressText::ParseIpv4(d.value(QStringLiteral("address")).toString().toStdString(), ip))
            return Fail(at + QStringLiteral(".address"), QStringLiteral("not an IPv4 address"));
    }
    return true;
}

// Checks the sequence resources and leaves their names in sequenceNames, which is why it has to
// run before Keyboard.
bool SiteChecker::Sequences(const QJsonObject& root)
{
    QJsonArray list;
    if (!Array(root, "sequences", QString(), SiteLimits::kListEntries, list))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("sequences[%1]").arg(i);
        QJsonObject q;
        QJsonArray channels;
        if (!Object(list[i], at, q) || !Text(q, "name", at, 64, true)
            || !Unique(sequenceNames, q.value(QStringLiteral("name")).toString(), at + QStringLiteral(".name"))
            || !Int(q, "interval", at, 1, 86400) || !Array(q, "channels", at, 256, channels))
            return false;
        for (int c = 0; c < channels.size(); ++c) {
            const QString cat = QStringLiteral("%1.channels[%2]").arg(at).arg(c);
            QJsonObject ref;
            // Object comes first so that an entry of the wrong type is reported as "not an object"
            // and not as a missing device.
            if (!Object(channels[c], cat, ref) || !Int(ref, "stream", cat, 0, 2) || !ChannelRef(ref, cat, false))
                return false;
        }
    }
    return true;
}

// Checks one number and claims it in used. The caller decides through the set which entries
// compete for the same numbers.
bool SiteChecker::KeyboardNumber(const QJsonObject& entry, const QString& at, int nMax, QSet<int>& used)
{
    // Required, so an entry without a number fails here and cannot slip through as 0 below.
    if (!Int(entry, "number", at, 1, nMax, true))
        return false;
    const int number = entry.value(QStringLiteral("number")).toInt();
    if (used.contains(number))
        return Fail(at + QStringLiteral(".number"), QStringLiteral("%1 is used twice").arg(number));
    used.insert(number);
    return true;
}

// Ties numbers to cameras, walls and sequences that the site has. It comes last because it needs
// the devices and the sequence names.
bool SiteChecker::Keyboard(const QJsonObject& root)
{
    if (!root.contains(QStringLiteral("networkKeyboard")))
        return true;
    QJsonObject keyboard;
    if (!Object(root.value(QStringLiteral("networkKeyboard")), QStringLiteral("networkKeyboard"), keyboard))
        return false;
    const QString where = QStringLiteral("networkKeyboard");
    QJsonArray cameras, walls, sequences;
    if (!Array(keyboard, "cameras", where, SiteLimits::kListEntries, cameras)
        || !Array(keyboard, "walls", where, SiteLimits::kListEntries, walls)
        || !Array(keyboard, "sequences", where, SiteLimits::kListEntries, sequences))
        return false;
    QSet<int> used;
    // A camera entry holds its channel reference directly, beside number and stream, and only
    // video channels are accepted.
    for (int i = 0; i < cameras.size(); ++i) {
        const QString at = QStringLiteral("networkKeyboard.cameras[%1]").arg(i);
        QJsonObject c;
        if (!Object(cameras[i], at, c) || !KeyboardNumber(c, at, 99999999, used) || !Int(c, "stream", at, 0, 2)
            || !ChannelRef(c, at, false))
            return false;
    }
    // Gathered straight from the site's walls list and compared exactly, so a wall must be written
    // in the same case; sequence names below are matched without case.
    QSet<QString> wallNames;
    for (const QJsonValue& w : root.value(QStringLiteral("walls")).toArray())
        wallNames.insert(w.toObject().value(QStringLiteral("name")).toString());
    // Each kind has its own numbers: camera 1, wall 1 and sequence 1 can exist side by side.
    // Without clearing, the wall would fail as "1 is used twice".
    used.clear();
    for (int i = 0; i < walls.size(); ++i) {
        const QString at = QStringLiteral("networkKeyboard.walls[%1]").arg(i);
        QJsonObject w;
        if (!Object(walls[i], at, w) || !KeyboardNumber(w, at, 254, used))
            return false;
        if (!wallNames.contains(w.value(QStringLiteral("wall")).toString()))
            return Fail(at + QStringLiteral(".wall"), QStringLiteral("[%1] is not a wall of the site").arg(w.value(QStringLiteral("wall")).toString()));
    }
    used.clear();
    for (int i = 0; i < sequences.size(); ++i) {
        const QString at = QStringLiteral("networkKeyboard.sequences[%1]").arg(i);
        QJsonObject q;
        if (!Object(sequences[i], at, q) || !KeyboardNumber(q, at, 254, used))
            return false;
        const QString name = q.value(QStringLiteral("sequence")).toString();
        // sequenceNames holds folded names, so the reference has to be folded as well or a name
        // with capitals would not be found.
        if (!sequenceNames.contains(name.toCaseFolded()))
            return Fail(at + QStringLiteral(".sequence"), QStringLiteral("[%1] is not a sequence resource of the site").arg(name));
    }
    return true;
}

} // namespace

// Returns an empty text for a valid description, otherwise one error such as "users[2].level: 5 is
// outside 0..2". The checker lives for this one call, so nothing carries over to the next.
QString CheckSiteDescription(const QJsonObject& root)
{
    SiteChecker c;
    // The && chain stops at the first false, and its order is part of the logic. The organisations
    // come before Devices, Devices before Groups, Recordings, Views, Sequences and Keyboard, and
    // Accounts before CloudDevices. The value of the chain is not used, because Fail has stored
    // the reason in error.
    c.Top(root) && c.Users(root) && c.Tree(root, "organisations", c.orgKeys) && c.Devices(root) && c.Groups(root)
        && c.Recordings(root) && c.CustomLayouts(root) && c.Views(root) && c.Accounts(root) && c.CloudDevices(root) && c.Network(root)
        && c.Sequences(root) && c.Keyboard(root);
    return c.error;
}

} // namespace Svc
