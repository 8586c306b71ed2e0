#pragma once
/// The main tree's three timers: the IntelliSync poll every SyncInterval milliseconds, the one-shot refresh 100
/// milliseconds after a project was removed, and the one-minute tick that counts toward the timed backup. What
/// they start is given as hooks: the sync and the backup belong to the layers above.

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "core/settings.h"

namespace tree {

class TreeTimers : public QObject {
  Q_OBJECT
 public:
  explicit TreeTimers(const core::Settings& settings, QObject* parent = nullptr);

  /// The poll's interval from SyncInterval; the poll runs while IntelliSync is on, the backup tick while the timed
  /// backup is on.
  void StartTimers();
  /// Stops all three.
  void StopTimers();
  /// Asks for the refresh that follows a project's removal.
  void ProjectRemoved();
  /// While paused (the window is hidden) the poll does not run; resuming starts the timers again.
  void SetSyncPaused(bool paused);

  void SetSyncHook(std::function<void()> sync) { sync_ = std::move(sync); }
  void SetBackupHook(std::function<void()> backup) { backup_ = std::move(backup); }
  void SetRefreshHook(std::function<void()> refresh) { refresh_ = std::move(refresh); }

  bool SyncActive() const { return sync_timer_.isActive(); }
  bool BackupActive() const { return backup_timer_.isActive(); }
  bool RefreshPending() const { return refresh_timer_.isActive(); }
  int SyncInterval() const { return sync_timer_.interval(); }
  /// Minutes counted toward the next backup.
  int BackupMinutes() const { return backup_minutes_; }
  /// Milliseconds until the backup's next minute is counted; the count runs however often the timers restart.
  qint64 BackupMinuteLeft() const { return next_minute_.remainingTime(); }

  // The ticks, public so that they can be driven without waiting.
  void SyncTick();
  void BackupTick();
  void RefreshTick();

 private:
  const core::Settings& settings_;
  QTimer sync_timer_;
  QTimer refresh_timer_;
  QTimer backup_timer_;
  int backup_minutes_ = 0;
  bool sync_paused_ = false;
  /// When the running minute ends. A poll stops and starts every timer; the backup's timer then starts again for
  /// what is left of its minute, not for a whole one, or a poll shorter than a minute would keep it from ever firing.
  QDeadlineTimer next_minute_{QDeadlineTimer::Forever};
  std::function<void()> sync_;
  std::function<void()> backup_;
  std::function<void()> refresh_;
};

}  // namespace tree
