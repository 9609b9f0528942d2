# The script driver on the real program, whatever the game's scenes do meanwhile: the store
# before the first frame, the virtual clock, the mark window and a clean quit.
pref ScriptDriverCheck "ready"
pref ScriptDriverCount int:3
expect pref ScriptDriverCheck == "ready"
expect pref ScriptDriverCount == 3
expect pref ScriptDriverCount > 2
expect time == 0
expect scene ""
frames 1
expect not scene ""
expect time > 0
wait 0.5
expect time >= 0.5
expect time < 0.55
mark
expect nolog "a line nobody writes"
expect nojournal "an entry nobody makes"
until time >= 1 within 1
expect time >= 1
quit
