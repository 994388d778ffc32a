#include "testmain.h"

#include "CommonUtil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtTest/QtTest>

#include <cxxabi.h>
#include <cstdlib>
#include <cstring>

namespace {

// The dynamic symbols of one ELF file: what it exports and what it takes
// from the libraries it is loaded with, as the loader sees them.
struct ExportsElfSymbols
{
    bool bRead = false;
    QString strSoname;
    QSet<QByteArray> defined;
    QSet<QByteArray> needed; // undefined and not weak: the load needs them
};

QByteArray ExportsDemangled(const char* szName)
{
    int status = 0;
    char* text = abi::__cxa_demangle(szName, nullptr, nullptr, &status);
    if (status != 0 || !text)
        return QByteArray(szName);
    const QByteArray out(text);
    std::free(text);
    return out;
}

ExportsElfSymbols ExportsReadElf(const QString& strPath)
{
    ExportsElfSymbols result;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64)
        return result;
    const qint64 size = file.size();
    const uchar* elf = file.map(0, size);
    if (!elf || std::memcmp(elf, "\x7f"
                                 "ELF",
                            4)
        || elf[4] != 2)
        return result;
    const auto read = [elf, size](quint64 at, int bytes) -> quint64 {
        quint64 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | (at + quint64(i) < quint64(size) ? elf[at + quint64(i)] : 0);
        return value;
    };
    const auto text = [elf, size](quint64 at) -> const char* {
        return at < quint64(size) ? reinterpret_cast<const char*>(elf + at) : "";
    };
    const quint64 table = read(0x28, 8), entry = read(0x3A, 2), count = read(0x3C, 2);
    const auto section = [&](quint64 i, quint64 field, int bytes) { return read(table + i * entry + field, bytes); };
    for (quint64 i = 0; i < count; ++i) {
        const quint64 type = section(i, 0x04, 4);
        const quint64 at = section(i, 0x18, 8), bytes = section(i, 0x20, 8), link = section(i, 0x28, 4);
        const quint64 strings = section(link, 0x18, 8);
        if (type == 11) { // SHT_DYNSYM
            for (quint64 s = 24; s + 24 <= bytes; s += 24) {
                const quint64 sym = at + s;
                const int binding = int(read(sym + 4, 1) >> 4);
                const bool isDefined = read(sym + 6, 2) != 0;
                const QByteArray name = ExportsDemangled(text(strings + read(sym, 4)));
                if (isDefined)
                    result.defined.insert(name);
                else if (binding == 1) // STB_GLOBAL
                    result.needed.insert(name);
            }
            result.bRead = true;
        } else if (type == 6) { // SHT_DYNAMIC
            for (quint64 d = 0; d + 16 <= bytes; d += 16)
                if (read(at + d, 8) == 14) // DT_SONAME
                    result.strSoname = QString::fromLatin1(text(strings + read(at + d + 8, 8)));
        }
    }
    return result;
}

QString ExportsBin() { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }

} // namespace

// The service library the client runs on exports its boundary and nothing
// else; the tests run on a copy of it that exports everything, under the
// same name, so a test process holds one service.
class TestExports : public QObject
{
    Q_OBJECT

private:
    ExportsElfSymbols m_client;
    ExportsElfSymbols m_whole;

private slots:
    void initTestCase()
    {
        m_client = ExportsReadElf(ExportsBin() + QStringLiteral("libCorvaneSvc.so"));
        m_whole = ExportsReadElf(ExportsBin() + QStringLiteral("svc-whole/libCorvaneSvc.so"));
        QVERIFY(m_client.bRead);
        QVERIFY(m_whole.bRead);
    }

    void clientLibraryExportsTheBoundary_data()
    {
        QTest::addColumn<QByteArray>("name");
        // A member of each kind of public class, a class's vtable and type
        // information, a free function and a datum of the headers, and the
        // log the video-file module writes to.
        for (const char* szName : {"CServiceManager::GetInstance()", "CCommonUtil::GetModulePath()", "SimControl::Enable()",
                                   "CServiceClock::NowSeconds()", "typeinfo for CDownloadTaskBean", "vtable for CDownloadTaskBean",
                                   "AddressText::ParseIpv4(std::__cxx11::basic_string<char, std::char_traits<char>, "
                                   "std::allocator<char> > const&, unsigned int&)",
                                   "ALARM_CAPABILITY_SET", "Svc::Log(int, char const*, int, QString const&)"})
            QTest::newRow(szName) << QByteArray(szName);
    }
    void clientLibraryExportsTheBoundary()
    {
        QFETCH(QByteArray, name);
        QVERIFY2(m_client.defined.contains(name), name.constData());
    }

    // Nothing of the service's inside leaves its library: no class or
    // function of its own namespace beyond the two the video-file module
    // calls, no template instance or inline function emitted there.
    void clientLibraryExportsNothingElse()
    {
        QStringList stray;
        for (const QByteArray& name : qAsConst(m_client.defined)) {
            const bool inside = name.startsWith("Svc::") && name != "Svc::Log(int, char const*, int, QString const&)"
                                && name != "Svc::Media::WriteLimitFor(QString const&)";
            const bool library = name.startsWith("std::") || name.startsWith("QList<") || name.startsWith("QMap<")
                                 || name.startsWith("QVector<") || name.startsWith("QHash<") || name.startsWith("QString::");
            if (inside || library || name.contains("(anonymous namespace)"))
                stray << QString::fromLatin1(name);
        }
        stray.sort();
        QVERIFY2(stray.isEmpty(), qPrintable(stray.mid(0, 20).join(QLatin1Char('\n'))));
        // The copy is built from the same objects: what it has beyond the
        // client's library is what was hidden.
        QVERIFY(m_whole.defined.contains(QByteArrayLiteral("Svc::ModuleDir()")));
        QVERIFY(!m_client.defined.contains(QByteArrayLiteral("Svc::ModuleDir()")));
        for (const QByteArray& name : qAsConst(m_client.defined))
            QVERIFY2(m_whole.defined.contains(name), name.constData());
    }

    // The client's libraries and the modules the service loads find every
    // name of the service they need in the client's library: one missing
    // would stop the client when it loads them (the pages, a video file).
    void clientPartsFindWhatTheyNeed_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* szFile : {"corvane-client", "libCorvaneUiBase.so", "libCorvaneUiPages.so", "corvane_media.so", "corvane_voice.so",
                                   "corvane_sound.so"})
            QTest::newRow(szFile) << QString::fromLatin1(szFile);
    }
    void clientPartsFindWhatTheyNeed()
    {
        QFETCH(QString, file);
        const ExportsElfSymbols part = ExportsReadElf(ExportsBin() + file);
        QVERIFY2(part.bRead, qPrintable(file));
        QStringList missing;
        for (const QByteArray& name : part.needed)
            if (m_whole.defined.contains(name) && !m_client.defined.contains(name))
                missing << QString::fromLatin1(name);
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // Same soname, so the client's libraries in a test process bind to the
    // copy the test linked; and only the copy is mapped. From its folder of
    // its own it still finds res/, lang/ and the modules beside the
    // program, as the client's library does.
    void testsRunOnOneWholeCopy()
    {
        QCOMPARE(CCommonUtil::GetModulePath(), ExportsBin());
        QVERIFY(QFile::exists(CCommonUtil::GetModulePath() + QStringLiteral("res/site/default.json")));
        QCOMPARE(m_client.strSoname, QStringLiteral("libCorvaneSvc.so"));
        QCOMPARE(m_whole.strSoname, m_client.strSoname);
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QSet<QString> mapped;
        for (const QByteArray& line : maps.readAll().split('\n'))
            if (line.endsWith("/libCorvaneSvc.so"))
                mapped.insert(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
        QCOMPARE(mapped.size(), 1);
        QVERIFY2(mapped.begin()->endsWith(QStringLiteral("/svc-whole/libCorvaneSvc.so")), qPrintable(*mapped.begin()));
    }
};

CORVANE_TEST(TestExports)
#include "tst_exports.moc"
