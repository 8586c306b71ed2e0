// Reads generated libraries of growing size and lists every type and member, to show that the cost per member stays
// flat. The libraries are compiled from generated IDL by widl; the bench is skipped without it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/typelib/reader.h"

namespace {

constexpr int kMembersPerType = 24;

QByteArray Idl(int interfaces) {
  QByteArray idl =
      "typedef long HRESULT; typedef unsigned short *BSTR;\n"
      "[object, local, uuid(00000000-0000-0000-C000-000000000046)] interface IUnknown { HRESULT Q(); }\n"
      "[object, local, uuid(00020400-0000-0000-C000-000000000046)] interface IDispatch : IUnknown { HRESULT A(); }\n"
      "[uuid(7b000000-0000-0000-0000-000000000000)] library Big {\n";
  for (int i = 0; i < interfaces; ++i) {
    idl += QStringLiteral("[object, dual, uuid(7b000000-0000-0000-0000-%1)] interface IThing%2 : IDispatch {\n")
               .arg(i + 1, 12, 16, QLatin1Char('0'))
               .arg(i)
               .toLatin1();
    for (int m = 0; m < kMembersPerType; ++m) {
      idl += QStringLiteral(
                 "[id(%1), helpstring(\"Member %1 of %2\")] HRESULT M%2_%1([in] long a, [in, "
                 "defaultvalue(\"x\")] BSTR b, [out, retval] long* r);\n")
                 .arg(m + 1)
                 .arg(i)
                 .toLatin1();
    }
    idl += "}\n";
  }
  return idl + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString widl = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-widl"));
  if (widl.isEmpty()) widl = QStandardPaths::findExecutable(QStringLiteral("widl"));
  if (widl.isEmpty()) {
    std::puts("typelib listing: skipped, widl is not installed");
    return 0;
  }
  QTemporaryDir dir;
  std::vector<double> per_member;
  for (const int interfaces : {40, 80, 160, 320}) {
    const QString idl = dir.filePath(QStringLiteral("big%1.idl").arg(interfaces));
    const QString tlb = dir.filePath(QStringLiteral("big%1.tlb").arg(interfaces));
    QFile file(idl);
    if (!file.open(QIODevice::WriteOnly) || file.write(Idl(interfaces)) < 0) return 2;
    file.close();
    QProcess process;
    process.start(widl, {QStringLiteral("--nostdinc"), QStringLiteral("--win32"), QStringLiteral("-t"),
                         QStringLiteral("-o"), tlb, idl});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
      std::fprintf(stderr, "widl failed: %s\n", process.readAllStandardError().constData());
      return 2;
    }
    const QByteArray bytes = [&] {
      QFile library(tlb);
      return library.open(QIODevice::ReadOnly) ? library.readAll() : QByteArray();
    }();
    QElapsedTimer timer;
    double best = 1e18;
    qint64 members = 0;
    for (int round = 0; round < 5; ++round) {
      timer.start();
      const typelib::TypeLibrary library = typelib::ReadTypeLibrary(bytes, tlb);
      members = 0;
      for (int i = 0; i < int(library.Types().size()); ++i) members += qint64(library.MemberEntries(i).size());
      best = std::min(best, double(timer.nsecsElapsed()));
    }
    per_member.push_back(best / double(members));
    std::printf("typelib listing: %5d types, %6lld members, %8.2f ms, %6.0f ns a member\n", interfaces + 2,
                static_cast<long long>(members), best / 1e6, per_member.back());
  }
  // Linear growth keeps the cost per member within a small factor from the smallest library to the largest.
  const double growth = per_member.back() / per_member.front();
  std::printf("typelib listing: cost per member grows %.2fx over an 8x larger library (target below 2x)\n", growth);
  return growth < 2.0 ? 0 : 1;
}
