"""DOSBox as the tests start it: headless, HOME in the work folder so that
its configuration stays there, the folder mounted as C:, one batch file
run there, which must end with EXIT, and as fast as the host allows."""
import os
import subprocess


def run(dosbox, work, batch):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=str(work))
    subprocess.run([dosbox, "-noconsole", "-c", "config -set cpu cycles=max", "-c", "mount c " + str(work),
                    "-c", "c:", "-c", batch],
                   env=env, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   stdin=subprocess.DEVNULL, timeout=300, check=True)
