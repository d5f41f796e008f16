/* Preloaded into the game by the crash-loop tool. It watches every rename the game makes:
 *   DUCKISLE_KILL_AT_RENAME=N   the process kills itself (SIGKILL) just before its N-th rename;
 *   DUCKISLE_KILL_AT_COMMIT=1   ... just before the first rename of a commit record into place;
 *   DUCKISLE_TRACE_DIR=DIR      before a commit record goes into place, every staged file of
 *                               that commit ("*.new" beside it) is copied to DIR/pass-K/, so the
 *                               tool knows the exact set each pass wrote.
 * Nothing of this is in the game itself. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int renames = 0;
static int passes = 0;

static int ends_with(const char* text, const char* end) {
  size_t a = strlen(text), b = strlen(end);
  return a >= b && strcmp(text + a - b, end) == 0;
}

static void copy_file(const char* from, const char* to) {
  int in = open(from, O_RDONLY);
  if (in < 0) return;
  int out = open(to, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out >= 0) {
    char buffer[65536];
    ssize_t n;
    while ((n = read(in, buffer, sizeof buffer)) > 0) {
      if (write(out, buffer, (size_t)n) != n) break;
    }
    close(out);
  }
  close(in);
}

static void trace_commit(const char* record) {
  const char* trace = getenv("DUCKISLE_TRACE_DIR");
  if (trace == NULL || *trace == '\0') return;
  char folder[4096];
  snprintf(folder, sizeof folder, "%s", record);
  char* slash = strrchr(folder, '/');
  if (slash == NULL) return;
  *slash = '\0';
  char target[4096];
  snprintf(target, sizeof target, "%s/pass-%d-%d", trace, (int)getpid(), ++passes);
  mkdir(target, 0700);
  DIR* dir = opendir(folder);
  if (dir == NULL) return;
  struct dirent* entry;
  while ((entry = readdir(dir)) != NULL) {
    if (!ends_with(entry->d_name, ".new")) continue;
    char from[8192], to[8192];
    snprintf(from, sizeof from, "%s/%s", folder, entry->d_name);
    snprintf(to, sizeof to, "%s/%.*s", target, (int)(strlen(entry->d_name) - 4), entry->d_name);
    copy_file(from, to);
  }
  closedir(dir);
  char done[8192];
  snprintf(done, sizeof done, "%s/complete", target);
  int mark = open(done, O_WRONLY | O_CREAT, 0600);
  if (mark >= 0) close(mark);
}

/* How many renames a whole run made, for the tool to spread its kills over. Written again after
 * every rename, so the count stands however the run ends: the game ends its process without
 * running destructors or exit handlers once its farm is saved. */
static void report_renames(void) {
  const char* trace = getenv("DUCKISLE_TRACE_DIR");
  if (trace == NULL || *trace == '\0') return;
  char path[4096];
  snprintf(path, sizeof path, "%s/renames", trace);
  FILE* out = fopen(path, "w");
  if (out == NULL) return;
  fprintf(out, "%d\n", renames);
  fclose(out);
}

int rename(const char* from, const char* to) {
  static int (*real_rename)(const char*, const char*) = NULL;
  if (real_rename == NULL) real_rename = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  ++renames;
  const char* at = getenv("DUCKISLE_KILL_AT_RENAME");
  if (at != NULL && atoi(at) == renames) raise(SIGKILL);
  /* The commit record of the data folder itself (not of the backup folder inside it). */
  if (ends_with(to, "/savecommit.json") && !ends_with(to, "/backup/savecommit.json")) {
    const char* commit = getenv("DUCKISLE_KILL_AT_COMMIT");
    if (commit != NULL && *commit == '1') raise(SIGKILL);
    trace_commit(to);
  }
  const int result = real_rename(from, to);
  report_renames();
  return result;
}
