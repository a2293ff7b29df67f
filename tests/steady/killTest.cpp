#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "host/account/localAccountFile.hpp"
#include "modules/system/storageMod.hpp"
#include "support/client.hpp"

namespace {

constexpr std::size_t ballastSize = 200'000;

void saveEverything(Count round) {
    const std::string ballast(ballastSize, 'x');
    storageMod::readExtraFile().set("round", round).set("ballast", ballast);
    storageMod::saveExtraFile();
    localAccountFile::set(ballast, "ballast");
}

}

TEST(Kills, AClientKilledWhileItSavesStartsAgainWithItsFilesWhole) {
    Client game = Client::inMainCity();
    saveEverything(0);
    for (int attempt = 1; attempt <= 20; ++attempt) {
        const pid_t saver = fork();
        for (Count round = 1; saver == 0; ++round) saveEverything(round);
        usleep(attempt * 3'700);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        game.relaunch();
        ASSERT_EQ(storageMod::readExtraFile()["ballast"].string().size(), ballastSize) << attempt;
        ASSERT_EQ(localAccountFile::get()["ballast"].string().size(), ballastSize) << attempt;
    }
    game.logIn();
}
