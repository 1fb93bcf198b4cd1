// Stands in for the League client's LeagueClientUx process: it only has to exist, under that
// name and with the client's command-line options, until the test that started it ends.
#include <sys/prctl.h>
#include <csignal>
#include <unistd.h>

int main() {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (;;) pause();
}
