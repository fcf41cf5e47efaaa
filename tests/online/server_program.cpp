/*
 * Runs zephrane-server as a child process, learns its address from the first line it prints and
 * ends it with SIGTERM. The constructor writes the certificate and key to the scratch folder,
 * forks, and blocks on a pipe until the greeting comes. Stop clears the process id as it reaps the
 * child, so a second call, as from the destructor, returns false at once.
 */
#include "tests/online/server_program.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace zephrane {
namespace {

// Takes single bytes, so nothing after the newline is consumed. End of file ends the line too.
std::string ReadLine(int descriptor) {
  std::string line;
  for (char letter = 0; read(descriptor, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

}  // namespace

ServerProgram::ServerProgram() {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zephrane-server");
  const auto database = folder.path / "server.db";
  const auto certificateFile = folder.Write("certificate.pem", certificate.certificatePem);
  const auto keyFile = folder.Write("key.pem", certificate.keyPem);

  int output[2];
  if (pipe(output) != 0) throw Failure("Cannot start zephrane-server");
  process = fork();
  if (process < 0) throw Failure("Cannot start zephrane-server");
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
    dup2(output[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--db", database.c_str(), "--cert", certificateFile.c_str(),
          "--key", keyFile.c_str(), "--listen", "127.0.0.1:0", nullptr);
    _exit(EXIT_FAILURE);
  }
  // While the parent held this write end, the read below would see no end of file if the child
  // died.
  close(output[1]);
  const std::string greeting = ReadLine(output[0]);
  close(output[0]);
  if (!greeting.starts_with("Listening on ")) throw Failure("zephrane-server did not start");
  address = greeting.substr(greeting.rfind(' ') + 1);
}

bool ServerProgram::Stop() {
  if (process == 0) return false;
  kill(process, SIGTERM);
  int status = -1;
  waitpid(std::exchange(process, 0), &status, 0);
  // A wait status of 0 means a normal exit with code 0; death by a signal gives another value.
  return status == 0;
}

}  // namespace zephrane
