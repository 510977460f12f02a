# Figures of the desktop window under Xvfb: CPU while waiting, key-to-frame and close times.
.PHONY: measure-window

measure-window: build
	tools/measure-window build
