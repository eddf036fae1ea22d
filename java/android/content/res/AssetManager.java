package android.content.res;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

/** Stand-in of the Android asset manager: packaged files are the files under a folder. */
public class AssetManager {
    private final Path root;

    public AssetManager(String rootFolder) {
        this.root = Paths.get(rootFolder);
    }

    /** The packaged file's bytes, or null when it does not exist. */
    public byte[] open(String name) {
        standin.Calls.record("AssetManager.open", name);
        Path p = root.resolve(name).normalize();
        if (!p.startsWith(root) || !Files.isRegularFile(p)) return null;
        try {
            return Files.readAllBytes(p);
        } catch (IOException e) {
            return null;
        }
    }
}
