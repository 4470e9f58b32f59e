#!/usr/bin/python3
"""Plays two whole games on an X server with the game's months from a script
(scripted_game), by clicks, to both ends, with a screenshot of each window.

The lost game: three months, the third with Karkki King's bankruptcy; "Ok" on
the notice; seventeen Rambonia shares bought on credit; a month that loses
(with Malio's bankruptcy beside it); "OK" ends the game with status 0. The
won game: nineteen Gigasofta shares, held for 24 rising months and sold; the
month of the win; "OK" ends the game with status 0. A click lost or taken
twice leaves the game short of its end, and the test fails.

Usage (in an X server): whole_game.py SCRIPTED_GAME SHOW_WINDOW SCREENSHOT-FOLDER
"""
import sys

from desktop_session import GameOnScreen


def start_board(game, outcome):
    game.wait_shown("Form1")
    game.shot(f"{outcome}-1-start.png", "Form1")
    game.click("Form1", "Command1")  # "Pelaamaan"
    game.wait_gone("Form1")
    game.wait_shown("Form2")
    game.shot(f"{outcome}-2-board.png", "Form2")


def lose(scripted_game, show_window, shots):
    with GameOnScreen([scripted_game, "lose"], show_window, shots) as game:
        start_board(game, "lose")
        game.click("Form2", "Kuukausi", times=3)
        game.wait_shown("Konkka")
        game.shot("lose-3-notice.png", "Konkka")
        game.shot("lose-4-screen-at-bankruptcy.png")
        game.click("Konkka", "Command1")  # "Ok"
        game.wait_gone("Konkka")
        game.click("Form2", "Osta5", times=17)  # Rambonia, into debt
        game.click("Form2", "Kuukausi")
        game.wait_shown("Form4")
        game.wait_gone("Form2")
        game.shot("lose-5-loss.png", "Form4")
        game.shot("lose-6-screen-at-loss.png")
        game.click("Form4", "Command1")  # "OK"
        game.expect_end(0)


def win(scripted_game, show_window, shots):
    with GameOnScreen([scripted_game, "win"], show_window, shots) as game:
        start_board(game, "win")
        game.click("Form2", "Osta4", times=19)  # Gigasofta
        game.click("Form2", "Kuukausi", times=24)
        game.click("Form2", "myy4", times=19)
        game.click("Form2", "Kuukausi")
        game.wait_shown("voitto")
        game.wait_gone("Form2")
        game.shot("win-3-win.png", "voitto")
        game.click("voitto", "Command1")  # "OK"
        game.expect_end(0)


def main():
    scripted_game, show_window, shots = sys.argv[1:4]
    lose(scripted_game, show_window, shots)
    win(scripted_game, show_window, shots)
    print(f"a lost and a won game played to their ends; screenshots in {shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
