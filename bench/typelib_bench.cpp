/// Reads two generated type libraries, one ten times the size of the other, and lists every type and member the way
/// the reference branches do. Prints one line per figure, `NAME MILLISECONDS ms  detail...`:
///   typelib-list-small  53 types, about 1,500 members
///   typelib-list-large  500 types, about 15,000 members: the members of the largest third-party libraries we are
///                       tried on (widl, which compiles the libraries, fails on more than about 510 types)
/// and a last line with the ratio of the two, whose target for a linear listing is at most 12 (10 for the size).
/// Each time is the best of N rounds, so that a busy machine moves it little. The libraries are compiled from
/// generated IDL by widl; without it the bench says so and exits 0.
///
/// Usage: bench_typelib [--repeat N]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "platform/typelib/reader.h"

namespace {

// Each unit is three types and 90 members: a dual interface of 80 members (methods with defaults and optional
// parameters, properties with Get and Let), an enum of ten constants and a class with that interface as default.
constexpr int kInterfaceMembers = 80;
constexpr int kEnumMembers = 10;
constexpr int kTypesPerUnit = 3;

QByteArray Idl(int units) {
  QByteArray idl =
      "typedef long HRESULT; typedef unsigned short *BSTR; typedef struct tagVARIANT { double a, b; } VARIANT;\n"
      "[object, local, uuid(00000000-0000-0000-C000-000000000046)] interface IUnknown { HRESULT Q(); }\n"
      "[object, local, uuid(00020400-0000-0000-C000-000000000046)] interface IDispatch : IUnknown { HRESULT A(); }\n"
      "[uuid(7b000000-0000-0000-0000-000000000000)] library Big {\n";
  for (int i = 0; i < units; ++i) {
    const QString uuid = QStringLiteral("7b%1-0000-0000-0000-%2").arg(i, 6, 16, QLatin1Char('0'));
    idl += QStringLiteral("typedef enum Kind%1 { ").arg(i).toLatin1();
    for (int m = 0; m < kEnumMembers; ++m) idl += QStringLiteral("K%1_%2 = %2, ").arg(i).arg(m).toLatin1();
    idl += QStringLiteral("} Kind%1;\n").arg(i).toLatin1();
    idl += QStringLiteral("[object, dual, uuid(%1)] interface IThing%2 : IDispatch {\n")
               .arg(uuid.arg(1, 12, 16, QLatin1Char('0')))
               .arg(i)
               .toLatin1();
    for (int m = 0; m < kInterfaceMembers / 2; ++m) {
      idl += QStringLiteral(
                 "[id(%1), helpstring(\"Member %1 of %2\")] HRESULT M%1([in] long a, [in, defaultvalue(\"x\")] BSTR b, "
                 "[in, optional] VARIANT c, [out, retval] Kind%2* r);\n")
                 .arg(m + 1)
                 .arg(i)
                 .toLatin1();
    }
    for (int p = 0; p < kInterfaceMembers / 4; ++p) {
      idl += QStringLiteral(
                 "[id(%1), propget] HRESULT P%1([out, retval] BSTR* v);\n"
                 "[id(%1), propput] HRESULT P%1([in] BSTR v);\n")
                 .arg(100 + p)
                 .toLatin1();
    }
    idl += "}\n";
    idl += QStringLiteral("[uuid(%1)] coclass Thing%2 { [default] interface IThing%2; }\n")
               .arg(uuid.arg(2, 12, 16, QLatin1Char('0')))
               .arg(i)
               .toLatin1();
  }
  return idl + "}\n";
}

struct Listing {
  qint64 types = 0;
  qint64 members = 0;
  qint64 words = 0;  // names and type names met, so that the work cannot be skipped
};

// What the reference branches do: every type with its kind, every member entry with its prototype's types.
Listing List(const QByteArray& bytes, const QString& origin) {
  const typelib::TypeLibrary library = typelib::ReadTypeLibrary(bytes, origin);
  Listing listing;
  for (int i = 0; i < int(library.Types().size()); ++i) {
    ++listing.types;
    const bool coclass = library.GetTypeKind(i) == typelib::TypeKind::Coclass;
    if (coclass) listing.words += qint64(library.Events(i).size());
    for (const typelib::MemberEntry& entry : library.MemberEntries(i)) {
      ++listing.members;
      listing.words += entry.name.size();
      for (const typelib::Member* member : entry.members) {
        const typelib::TypeDesc type = library.ResolveAliases(member->type);
        if (type.IsNamed()) listing.words += library.TypeName(type.type).size();
        for (const typelib::Parameter& parameter : member->parameters) {
          if (parameter.type.IsNamed()) listing.words += library.TypeName(parameter.type.type).size();
        }
      }
    }
  }
  return listing;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int repeat = 3;
  const QStringList args = QCoreApplication::arguments();
  if (const qsizetype at = args.indexOf(QStringLiteral("--repeat")); at >= 0 && at + 1 < args.size()) {
    repeat = std::max(1, args[at + 1].toInt());
  }
  QString widl = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-widl"));
  if (widl.isEmpty()) widl = QStandardPaths::findExecutable(QStringLiteral("widl"));
  if (widl.isEmpty()) {
    std::puts("typelib listing: skipped, widl is not installed");
    return 0;
  }
  QTemporaryDir dir;
  struct Size {
    const char* name;
    int units;
  };
  // IUnknown and IDispatch come on top of the units: 500 types in the large library.
  constexpr Size sizes[] = {{"typelib-list-small", 17}, {"typelib-list-large", 166}};
  double times[2] = {0, 0};
  for (int s = 0; s < 2; ++s) {
    const QString idl = dir.filePath(QStringLiteral("big%1.idl").arg(sizes[s].units));
    const QString tlb = dir.filePath(QStringLiteral("big%1.tlb").arg(sizes[s].units));
    QFile file(idl);
    if (!file.open(QIODevice::WriteOnly) || file.write(Idl(sizes[s].units)) < 0) return 2;
    file.close();
    QProcess process;
    // widl leaves its temporary files where it runs.
    process.setWorkingDirectory(dir.path());
    process.start(widl, {QStringLiteral("--nostdinc"), QStringLiteral("--win32"), QStringLiteral("-t"),
                         QStringLiteral("-o"), tlb, idl});
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
      std::fprintf(stderr, "widl failed (%d): %s%s\n", process.exitCode(), process.readAllStandardError().constData(),
                   qPrintable(process.errorString()));
      return 2;
    }
    const QByteArray bytes = [&] {
      QFile library(tlb);
      return library.open(QIODevice::ReadOnly) ? library.readAll() : QByteArray();
    }();
    // A round of the small library lists it ten times, so that both sizes are timed over about as much work and
    // over as many rounds: the best of many short rounds would dodge interruptions that a long one cannot.
    const int per_round = s == 0 ? 10 : 1;
    const int rounds = repeat * 5;
    double best = 1e18;
    Listing listing;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
      timer.start();
      for (int i = 0; i < per_round; ++i) listing = List(bytes, tlb);
      best = std::min(best, double(timer.nsecsElapsed()) / 1e6 / per_round);
    }
    times[s] = best;
    std::printf("%s %.3f ms  %lld types, %lld member entries, %lld bytes, best of %d\n", sizes[s].name, best,
                static_cast<long long>(listing.types), static_cast<long long>(listing.members),
                static_cast<long long>(bytes.size()), rounds);
    if (s == 1 && listing.types != 2 + kTypesPerUnit * sizes[s].units) return 2;
  }
  const double ratio = times[0] > 0 ? times[1] / times[0] : 0;
  const bool linear = ratio > 0 && ratio <= 12;
  std::printf("typelib listing: large / small %.2f for a library ten times the size (target <= 12): %s\n", ratio,
              linear ? "ok" : "MISSED");
  return linear ? 0 : 1;
}
